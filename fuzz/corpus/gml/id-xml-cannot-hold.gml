Creator "Gepmi"
graph
[
  node
  [
    id n1
    label "Café & bar"
    grapxics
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
  arget n1
    value 3.0
  ]
]
