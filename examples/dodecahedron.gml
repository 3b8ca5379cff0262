graph [
  node [
    id 0
    graphics [
      x 0.0
      y 300.0
    ]
  ]
  node [
    id 1
    graphics [
      x -285.32
      y 92.71
    ]
  ]
  node [
    id 2
    graphics [
      x -176.34
      y -242.71
    ]
  ]
  node [
    id 3
    graphics [
      x 176.34
      y -242.71
    ]
  ]
  node [
    id 4
    graphics [
      x 285.32
      y 92.71
    ]
  ]
  node [
    id 5
    graphics [
      x -1.61
      y 179.62
    ]
  ]
  node [
    id 6
    graphics [
      x -100.48
      y 160.91
    ]
  ]
  node [
    id 7
    graphics [
      x -193.11
      y 51.61
    ]
  ]
  node [
    id 8
    graphics [
      x -173.99
      y -57.7
    ]
  ]
  node [
    id 9
    graphics [
      x -116.16
      y -168.28
    ]
  ]
  node [
    id 10
    graphics [
      x -13.98
      y -177.44
    ]
  ]
  node [
    id 11
    graphics [
      x 105.54
      y -141.69
    ]
  ]
  node [
    id 12
    graphics [
      x 168.18
      y -72.71
    ]
  ]
  node [
    id 13
    graphics [
      x 187.48
      y 72.42
    ]
  ]
  node [
    id 14
    graphics [
      x 107.86
      y 142.83
    ]
  ]
  node [
    id 15
    graphics [
      x -41.74
      y 58.24
    ]
  ]
  node [
    id 16
    graphics [
      x -61.58
      y -21.54
    ]
  ]
  node [
    id 17
    graphics [
      x -0.55
      y -66.67
    ]
  ]
  node [
    id 18
    graphics [
      x 88.46
      y -14.14
    ]
  ]
  node [
    id 19
    graphics [
      x 37.72
      y 49.79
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
    target 0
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
    target 12
  ]
  edge [
    source 12
    target 13
  ]
  edge [
    source 13
    target 14
  ]
  edge [
    source 14
    target 5
  ]
  edge [
    source 0
    target 5
  ]
  edge [
    source 6
    target 15
  ]
  edge [
    source 15
    target 16
  ]
  edge [
    source 1
    target 7
  ]
  edge [
    source 8
    target 16
  ]
  edge [
    source 16
    target 17
  ]
  edge [
    source 2
    target 9
  ]
  edge [
    source 10
    target 17
  ]
  edge [
    source 17
    target 18
  ]
  edge [
    source 3
    target 11
  ]
  edge [
    source 12
    target 18
  ]
  edge [
    source 18
    target 19
  ]
  edge [
    source 4
    target 13
  ]
  edge [
    source 14
    target 19
  ]
  edge [
    source 19
    target 15
  ]
]
