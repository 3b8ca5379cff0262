graph [
  node [
    id 0
    label "long"
    note "word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word word "
  ]
  node [
    id 1
    label "short"
    note "a &#38; b &#34;quoted&#34;"
  ]
  edge [
    source 0
    target 1
    weight 2.5
  ]
]
