graph [
  directed 1
  multigraph 1
  name "&#34;quoted&#34; &amp; caf&#233;"
  node [
    id 0
    label "a"
    x 1.E-07
    y +INF
  ]
  node [
    id 1
    label "line one
line two \"escaped\" \\"
    graphics [
      x 2.5
      y NAN
    ]
  ]
  node [
    id 2
    label "2147483648"
    graphics [ x -3 y 4 w 30.0 h 30.0 type "ellipse" ]
  ]
  edge [
    source 0
    target 1
    weight 2.5
    Line [ point [ x 1 y 2 ] point [ x 3 y 4 ] ]
  ]
  edge [ source 1 target 1 value 0 ]
  edge [ source 1 target 2 source_weight -1 target_weight 3 ]
  edge [ source 2 target 1 ]
]
