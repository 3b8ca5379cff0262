Creator "Gephi"
graph
[
  node
  [
    id n1
    label "Café & bar"
    graphics
    [
      x -12.5
      y 30
      z 0.0
      w 10.0
      h 10.0
      d 10.0
      fill "#999999"
    ]
  ]
  node
  [
    id n2
    label "B"
    graphics
    [
      x 4.0E1
      y -2.5
    ]
  ]
  edge
  [
    id 0
    source n1
    target n2
    value 3.0
  ]
]
