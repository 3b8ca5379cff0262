graph [
  node [
    id 0
    graphics [
      x 0.0
      y 200.0
    ]
  ]
  node [
    id 1
    graphics [
      x -100.0
      y 173.21
    ]
  ]
  node [
    id 2
    graphics [
      x -173.21
      y 100.0
    ]
  ]
  node [
    id 3
    graphics [
      x -200.0
      y 0.0
    ]
  ]
  node [
    id 4
    graphics [
      x -173.21
      y -100.0
    ]
  ]
  node [
    id 5
    graphics [
      x -100.0
      y -173.21
    ]
  ]
  node [
    id 6
    graphics [
      x 0.0
      y -200.0
    ]
  ]
  node [
    id 7
    graphics [
      x 100.0
      y -173.21
    ]
  ]
  node [
    id 8
    graphics [
      x 173.21
      y -100.0
    ]
  ]
  node [
    id 9
    graphics [
      x 200.0
      y 0.0
    ]
  ]
  node [
    id 10
    graphics [
      x 173.21
      y 100.0
    ]
  ]
  node [
    id 11
    graphics [
      x 100.0
      y 173.21
    ]
  ]
  node [
    id 12
    graphics [
      x 70.0
      y -45.0
    ]
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 1
    target 2
  ]
  edge [
    source 2
    target 3
  ]
  edge [
    source 3
    target 4
  ]
  edge [
    source 4
    target 5
  ]
  edge [
    source 5
    target 6
  ]
  edge [
    source 6
    target 7
  ]
  edge [
    source 7
    target 8
  ]
  edge [
    source 8
    target 9
  ]
  edge [
    source 9
    target 10
  ]
  edge [
    source 10
    target 11
  ]
  edge [
    source 11
    target 0
  ]
  edge [
    source 12
    target 0
  ]
  edge [
    source 12
    target 1
  ]
  edge [
    source 12
    target 2
  ]
  edge [
    source 12
    target 3
  ]
  edge [
    source 12
    target 4
  ]
  edge [
    source 12
    target 5
  ]
  edge [
    source 12
    target 6
  ]
  edge [
    source 12
    target 7
  ]
  edge [
    source 12
    target 8
  ]
  edge [
    source 12
    target 9
  ]
  edge [
    source 12
    target 10
  ]
  edge [
    source 12
    target 11
  ]
]
