graph [
  node [
    id 0
    graphics [
      x 0.0
      y 0.0
    ]
  ]
  node [
    id 1
    graphics [
      x 60.0
      y 0.0
    ]
  ]
  node [
    id 2
    graphics [
      x 120.0
      y 0.0
    ]
  ]
  node [
    id 3
    graphics [
      x 180.0
      y 0.0
    ]
  ]
  node [
    id 4
    graphics [
      x 240.0
      y 0.0
    ]
  ]
  node [
    id 5
    graphics [
      x 300.0
      y 0.0
    ]
  ]
  node [
    id 6
    graphics [
      x 360.0
      y 0.0
    ]
  ]
  node [
    id 7
    graphics [
      x 0.0
      y 60.0
    ]
  ]
  node [
    id 8
    graphics [
      x 50.18
      y 44.75
    ]
  ]
  node [
    id 9
    graphics [
      x 113.48
      y 70.08
    ]
  ]
  node [
    id 10
    graphics [
      x 197.22
      y 57.78
    ]
  ]
  node [
    id 11
    graphics [
      x 238.4
      y 68.04
    ]
  ]
  node [
    id 12
    graphics [
      x 293.09
      y 77.21
    ]
  ]
  node [
    id 13
    graphics [
      x 360.0
      y 60.0
    ]
  ]
  node [
    id 14
    graphics [
      x 0.0
      y 120.0
    ]
  ]
  node [
    id 15
    graphics [
      x 51.5
      y 121.39
    ]
  ]
  node [
    id 16
    graphics [
      x 105.12
      y 120.04
    ]
  ]
  node [
    id 17
    graphics [
      x 177.1
      y 104.59
    ]
  ]
  node [
    id 18
    graphics [
      x 222.57
      y 111.66
    ]
  ]
  node [
    id 19
    graphics [
      x 301.0
      y 120.0
    ]
  ]
  node [
    id 20
    graphics [
      x 360.0
      y 120.0
    ]
  ]
  node [
    id 21
    graphics [
      x 0.0
      y 180.0
    ]
  ]
  node [
    id 22
    graphics [
      x 73.28
      y 186.45
    ]
  ]
  node [
    id 23
    graphics [
      x 113.91
      y 190.93
    ]
  ]
  node [
    id 24
    graphics [
      x 176.15
      y 175.71
    ]
  ]
  node [
    id 25
    graphics [
      x 246.28
      y 164.37
    ]
  ]
  node [
    id 26
    graphics [
      x 306.2
      y 172.37
    ]
  ]
  node [
    id 27
    graphics [
      x 360.0
      y 180.0
    ]
  ]
  node [
    id 28
    graphics [
      x 0.0
      y 240.0
    ]
  ]
  node [
    id 29
    graphics [
      x 66.99
      y 254.75
    ]
  ]
  node [
    id 30
    graphics [
      x 114.46
      y 229.68
    ]
  ]
  node [
    id 31
    graphics [
      x 195.46
      y 238.28
    ]
  ]
  node [
    id 32
    graphics [
      x 231.45
      y 255.52
    ]
  ]
  node [
    id 33
    graphics [
      x 309.03
      y 222.9
    ]
  ]
  node [
    id 34
    graphics [
      x 360.0
      y 240.0
    ]
  ]
  node [
    id 35
    graphics [
      x 0.0
      y 300.0
    ]
  ]
  node [
    id 36
    graphics [
      x 51.18
      y 303.62
    ]
  ]
  node [
    id 37
    graphics [
      x 132.65
      y 316.2
    ]
  ]
  node [
    id 38
    graphics [
      x 168.27
      y 290.29
    ]
  ]
  node [
    id 39
    graphics [
      x 250.47
      y 301.75
    ]
  ]
  node [
    id 40
    graphics [
      x 315.75
      y 314.73
    ]
  ]
  node [
    id 41
    graphics [
      x 360.0
      y 300.0
    ]
  ]
  node [
    id 42
    graphics [
      x 0.0
      y 360.0
    ]
  ]
  node [
    id 43
    graphics [
      x 60.0
      y 360.0
    ]
  ]
  node [
    id 44
    graphics [
      x 120.0
      y 360.0
    ]
  ]
  node [
    id 45
    graphics [
      x 180.0
      y 360.0
    ]
  ]
  node [
    id 46
    graphics [
      x 240.0
      y 360.0
    ]
  ]
  node [
    id 47
    graphics [
      x 300.0
      y 360.0
    ]
  ]
  node [
    id 48
    graphics [
      x 360.0
      y 360.0
    ]
  ]
  edge [
    source 0
    target 1
    weight 1.0
  ]
  edge [
    source 0
    target 7
    weight 1.0
  ]
  edge [
    source 0
    target 8
    weight 1.0
  ]
  edge [
    source 1
    target 2
    weight 1.0
  ]
  edge [
    source 1
    target 8
    weight 1.0
  ]
  edge [
    source 1
    target 9
    weight 1.0
  ]
  edge [
    source 2
    target 3
    weight 1.0
  ]
  edge [
    source 2
    target 9
    weight 1.0
  ]
  edge [
    source 2
    target 10
    weight 2.0
  ]
  edge [
    source 3
    target 4
    weight 2.0
  ]
  edge [
    source 3
    target 10
    weight 2.0
  ]
  edge [
    source 3
    target 11
    weight 2.0
  ]
  edge [
    source 4
    target 5
    weight 2.0
  ]
  edge [
    source 4
    target 11
    weight 2.0
  ]
  edge [
    source 4
    target 12
    weight 2.0
  ]
  edge [
    source 5
    target 6
    weight 2.0
  ]
  edge [
    source 5
    target 12
    weight 2.0
  ]
  edge [
    source 5
    target 13
    weight 3.0
  ]
  edge [
    source 6
    target 13
    weight 3.0
  ]
  edge [
    source 7
    target 8
    weight 1.0
  ]
  edge [
    source 7
    target 14
    weight 1.0
  ]
  edge [
    source 7
    target 15
    weight 1.0
  ]
  edge [
    source 8
    target 9
    weight 1.0
  ]
  edge [
    source 8
    target 15
    weight 1.0
  ]
  edge [
    source 8
    target 16
    weight 2.0
  ]
  edge [
    source 9
    target 10
    weight 2.0
  ]
  edge [
    source 9
    target 16
    weight 2.0
  ]
  edge [
    source 9
    target 17
    weight 2.0
  ]
  edge [
    source 10
    target 11
    weight 2.0
  ]
  edge [
    source 10
    target 17
    weight 2.0
  ]
  edge [
    source 10
    target 18
    weight 2.0
  ]
  edge [
    source 11
    target 12
    weight 2.0
  ]
  edge [
    source 11
    target 18
    weight 2.0
  ]
  edge [
    source 11
    target 19
    weight 3.0
  ]
  edge [
    source 12
    target 13
    weight 3.0
  ]
  edge [
    source 12
    target 19
    weight 3.0
  ]
  edge [
    source 12
    target 20
    weight 3.0
  ]
  edge [
    source 13
    target 20
    weight 3.0
  ]
  edge [
    source 14
    target 15
    weight 1.0
  ]
  edge [
    source 14
    target 21
    weight 1.0
  ]
  edge [
    source 14
    target 22
    weight 2.0
  ]
  edge [
    source 15
    target 16
    weight 2.0
  ]
  edge [
    source 15
    target 22
    weight 2.0
  ]
  edge [
    source 15
    target 23
    weight 2.0
  ]
  edge [
    source 16
    target 17
    weight 2.0
  ]
  edge [
    source 16
    target 23
    weight 2.0
  ]
  edge [
    source 16
    target 24
    weight 2.0
  ]
  edge [
    source 17
    target 18
    weight 2.0
  ]
  edge [
    source 17
    target 24
    weight 2.0
  ]
  edge [
    source 17
    target 25
    weight 3.0
  ]
  edge [
    source 18
    target 19
    weight 3.0
  ]
  edge [
    source 18
    target 25
    weight 3.0
  ]
  edge [
    source 18
    target 26
    weight 3.0
  ]
  edge [
    source 19
    target 20
    weight 3.0
  ]
  edge [
    source 19
    target 26
    weight 3.0
  ]
  edge [
    source 19
    target 27
    weight 3.0
  ]
  edge [
    source 20
    target 27
    weight 3.0
  ]
  edge [
    source 21
    target 22
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 21
    target 28
    weight 2.0
  ]
  edge [
    source 21
    target 29
    weight 2.0
  ]
  edge [
    source 22
    target 23
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 22
    target 29
    weight 2.0
  ]
  edge [
    source 22
    target 30
    weight 2.0
  ]
  edge [
    source 23
    target 24
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 23
    target 30
    weight 2.0
  ]
  edge [
    source 23
    target 31
    weight 3.0
  ]
  edge [
    source 24
    target 25
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 24
    target 31
    weight 3.0
  ]
  edge [
    source 24
    target 32
    weight 3.0
  ]
  edge [
    source 25
    target 26
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 25
    target 32
    weight 3.0
  ]
  edge [
    source 25
    target 33
    weight 3.0
  ]
  edge [
    source 26
    target 27
    source_weight 4.0
    target_weight 1.0
  ]
  edge [
    source 26
    target 33
    weight 3.0
  ]
  edge [
    source 26
    target 34
    weight 4.0
  ]
  edge [
    source 27
    target 34
    weight 4.0
  ]
  edge [
    source 28
    target 29
    weight 2.0
  ]
  edge [
    source 28
    target 35
    weight 2.0
  ]
  edge [
    source 28
    target 36
    weight 2.0
  ]
  edge [
    source 29
    target 30
    weight 2.0
  ]
  edge [
    source 29
    target 36
    weight 2.0
  ]
  edge [
    source 29
    target 37
    weight 3.0
  ]
  edge [
    source 30
    target 31
    weight 3.0
  ]
  edge [
    source 30
    target 37
    weight 3.0
  ]
  edge [
    source 30
    target 38
    weight 3.0
  ]
  edge [
    source 31
    target 32
    weight 3.0
  ]
  edge [
    source 31
    target 38
    weight 3.0
  ]
  edge [
    source 31
    target 39
    weight 3.0
  ]
  edge [
    source 32
    target 33
    weight 3.0
  ]
  edge [
    source 32
    target 39
    weight 3.0
  ]
  edge [
    source 32
    target 40
    weight 4.0
  ]
  edge [
    source 33
    target 34
    weight 4.0
  ]
  edge [
    source 33
    target 40
    weight 4.0
  ]
  edge [
    source 33
    target 41
    weight 4.0
  ]
  edge [
    source 34
    target 41
    weight 4.0
  ]
  edge [
    source 35
    target 36
    weight 2.0
  ]
  edge [
    source 35
    target 42
    weight 2.0
  ]
  edge [
    source 35
    target 43
    weight 3.0
  ]
  edge [
    source 36
    target 37
    weight 3.0
  ]
  edge [
    source 36
    target 43
    weight 3.0
  ]
  edge [
    source 36
    target 44
    weight 3.0
  ]
  edge [
    source 37
    target 38
    weight 3.0
  ]
  edge [
    source 37
    target 44
    weight 3.0
  ]
  edge [
    source 37
    target 45
    weight 3.0
  ]
  edge [
    source 38
    target 39
    weight 3.0
  ]
  edge [
    source 38
    target 45
    weight 3.0
  ]
  edge [
    source 38
    target 46
    weight 4.0
  ]
  edge [
    source 39
    target 40
    weight 4.0
  ]
  edge [
    source 39
    target 46
    weight 4.0
  ]
  edge [
    source 39
    target 47
    weight 4.0
  ]
  edge [
    source 40
    target 41
    weight 4.0
  ]
  edge [
    source 40
    target 47
    weight 4.0
  ]
  edge [
    source 40
    target 48
    weight 4.0
  ]
  edge [
    source 41
    target 48
    weight 4.0
  ]
  edge [
    source 42
    target 43
    weight 3.0
  ]
  edge [
    source 43
    target 44
    weight 3.0
  ]
  edge [
    source 44
    target 45
    weight 3.0
  ]
  edge [
    source 45
    target 46
    weight 4.0
  ]
  edge [
    source 46
    target 47
    weight 4.0
  ]
  edge [
    source 47
    target 48
    weight 4.0
  ]
]
