graph [
  node [ id 0 label "nul&#0; bell&#7; del&#127; &#65534; &#92;" x NAN y +INF ]
  node [ id 1 label "&#1114111;" ]
  edge [ source 0 target 1 weight -INF ]
]
