graph [
  node [
    id 0
    label "0"
    score NAN
    big +INF
    low -INF
    ok 1.5
  ]
  node [
    id 1
    label "1"
    score 2.0
  ]
  edge [
    source 0
    target 1
    cost NAN
  ]
]
