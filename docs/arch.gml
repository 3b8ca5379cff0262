graph [
  directed 0
  node [
    id 0
    graphics [
      x 138.564
      y -80.000
    ]
  ]
  node [
    id 1
    graphics [
      x 156.767
      y -32.004
    ]
  ]
  node [
    id 2
    graphics [
      x 158.833
      y 19.286
    ]
  ]
  node [
    id 3
    graphics [
      x 144.552
      y 68.591
    ]
  ]
  node [
    id 4
    graphics [
      x 115.392
      y 110.836
    ]
  ]
  node [
    id 5
    graphics [
      x 74.356
      y 141.673
    ]
  ]
  node [
    id 6
    graphics [
      x 25.666
      y 157.928
    ]
  ]
  node [
    id 7
    graphics [
      x -25.666
      y 157.928
    ]
  ]
  node [
    id 8
    graphics [
      x -74.356
      y 141.673
    ]
  ]
  node [
    id 9
    graphics [
      x -115.392
      y 110.836
    ]
  ]
  node [
    id 10
    graphics [
      x -144.552
      y 68.591
    ]
  ]
  node [
    id 11
    graphics [
      x -158.833
      y 19.286
    ]
  ]
  node [
    id 12
    graphics [
      x -156.767
      y -32.004
    ]
  ]
  node [
    id 13
    graphics [
      x -138.564
      y -80.000
    ]
  ]
  node [
    id 14
    graphics [
      x 149.223
      y -86.154
    ]
  ]
  node [
    id 15
    graphics [
      x 168.825
      y -34.466
    ]
  ]
  node [
    id 16
    graphics [
      x 171.051
      y 20.769
    ]
  ]
  node [
    id 17
    graphics [
      x 155.671
      y 73.867
    ]
  ]
  node [
    id 18
    graphics [
      x 124.269
      y 119.362
    ]
  ]
  node [
    id 19
    graphics [
      x 80.075
      y 152.571
    ]
  ]
  node [
    id 20
    graphics [
      x 27.640
      y 170.076
    ]
  ]
  node [
    id 21
    graphics [
      x -27.640
      y 170.076
    ]
  ]
  node [
    id 22
    graphics [
      x -80.075
      y 152.571
    ]
  ]
  node [
    id 23
    graphics [
      x -124.269
      y 119.362
    ]
  ]
  node [
    id 24
    graphics [
      x -155.671
      y 73.867
    ]
  ]
  node [
    id 25
    graphics [
      x -171.051
      y 20.769
    ]
  ]
  node [
    id 26
    graphics [
      x -168.825
      y -34.466
    ]
  ]
  node [
    id 27
    graphics [
      x -149.223
      y -86.154
    ]
  ]
  node [
    id 28
    graphics [
      x 159.882
      y -92.308
    ]
  ]
  node [
    id 29
    graphics [
      x 180.884
      y -36.928
    ]
  ]
  node [
    id 30
    graphics [
      x 183.269
      y 22.253
    ]
  ]
  node [
    id 31
    graphics [
      x 166.791
      y 79.143
    ]
  ]
  node [
    id 32
    graphics [
      x 133.145
      y 127.888
    ]
  ]
  node [
    id 33
    graphics [
      x 85.795
      y 163.469
    ]
  ]
  node [
    id 34
    graphics [
      x 29.614
      y 182.225
    ]
  ]
  node [
    id 35
    graphics [
      x -29.614
      y 182.225
    ]
  ]
  node [
    id 36
    graphics [
      x -85.795
      y 163.469
    ]
  ]
  node [
    id 37
    graphics [
      x -133.145
      y 127.888
    ]
  ]
  node [
    id 38
    graphics [
      x -166.791
      y 79.143
    ]
  ]
  node [
    id 39
    graphics [
      x -183.269
      y 22.253
    ]
  ]
  node [
    id 40
    graphics [
      x -180.884
      y -36.928
    ]
  ]
  node [
    id 41
    graphics [
      x -159.882
      y -92.308
    ]
  ]
  node [
    id 42
    graphics [
      x 170.540
      y -98.462
    ]
  ]
  node [
    id 43
    graphics [
      x 192.943
      y -39.390
    ]
  ]
  node [
    id 44
    graphics [
      x 195.487
      y 23.736
    ]
  ]
  node [
    id 45
    graphics [
      x 177.910
      y 84.419
    ]
  ]
  node [
    id 46
    graphics [
      x 142.021
      y 136.413
    ]
  ]
  node [
    id 47
    graphics [
      x 91.515
      y 174.367
    ]
  ]
  node [
    id 48
    graphics [
      x 31.589
      y 194.373
    ]
  ]
  node [
    id 49
    graphics [
      x -31.589
      y 194.373
    ]
  ]
  node [
    id 50
    graphics [
      x -91.515
      y 174.367
    ]
  ]
  node [
    id 51
    graphics [
      x -142.021
      y 136.413
    ]
  ]
  node [
    id 52
    graphics [
      x -177.910
      y 84.419
    ]
  ]
  node [
    id 53
    graphics [
      x -195.487
      y 23.736
    ]
  ]
  node [
    id 54
    graphics [
      x -192.943
      y -39.390
    ]
  ]
  node [
    id 55
    graphics [
      x -170.540
      y -98.462
    ]
  ]
  node [
    id 56
    graphics [
      x 181.199
      y -104.615
    ]
  ]
  node [
    id 57
    graphics [
      x 205.002
      y -41.852
    ]
  ]
  node [
    id 58
    graphics [
      x 207.705
      y 25.220
    ]
  ]
  node [
    id 59
    graphics [
      x 189.030
      y 89.696
    ]
  ]
  node [
    id 60
    graphics [
      x 150.898
      y 144.939
    ]
  ]
  node [
    id 61
    graphics [
      x 97.234
      y 185.265
    ]
  ]
  node [
    id 62
    graphics [
      x 33.563
      y 206.521
    ]
  ]
  node [
    id 63
    graphics [
      x -33.563
      y 206.521
    ]
  ]
  node [
    id 64
    graphics [
      x -97.234
      y 185.265
    ]
  ]
  node [
    id 65
    graphics [
      x -150.898
      y 144.939
    ]
  ]
  node [
    id 66
    graphics [
      x -189.030
      y 89.696
    ]
  ]
  node [
    id 67
    graphics [
      x -207.705
      y 25.220
    ]
  ]
  node [
    id 68
    graphics [
      x -205.002
      y -41.852
    ]
  ]
  node [
    id 69
    graphics [
      x -181.199
      y -104.615
    ]
  ]
  node [
    id 70
    graphics [
      x 191.858
      y -110.769
    ]
  ]
  node [
    id 71
    graphics [
      x 217.061
      y -44.313
    ]
  ]
  node [
    id 72
    graphics [
      x 219.923
      y 26.704
    ]
  ]
  node [
    id 73
    graphics [
      x 200.149
      y 94.972
    ]
  ]
  node [
    id 74
    graphics [
      x 159.774
      y 153.465
    ]
  ]
  node [
    id 75
    graphics [
      x 102.954
      y 196.163
    ]
  ]
  node [
    id 76
    graphics [
      x 35.537
      y 218.670
    ]
  ]
  node [
    id 77
    graphics [
      x -35.537
      y 218.670
    ]
  ]
  node [
    id 78
    graphics [
      x -102.954
      y 196.163
    ]
  ]
  node [
    id 79
    graphics [
      x -159.774
      y 153.465
    ]
  ]
  node [
    id 80
    graphics [
      x -200.149
      y 94.972
    ]
  ]
  node [
    id 81
    graphics [
      x -219.923
      y 26.704
    ]
  ]
  node [
    id 82
    graphics [
      x -217.061
      y -44.313
    ]
  ]
  node [
    id 83
    graphics [
      x -191.858
      y -110.769
    ]
  ]
  node [
    id 84
    graphics [
      x 202.517
      y -116.923
    ]
  ]
  node [
    id 85
    graphics [
      x 229.120
      y -46.775
    ]
  ]
  node [
    id 86
    graphics [
      x 232.141
      y 28.187
    ]
  ]
  node [
    id 87
    graphics [
      x 211.268
      y 100.248
    ]
  ]
  node [
    id 88
    graphics [
      x 168.650
      y 161.991
    ]
  ]
  node [
    id 89
    graphics [
      x 108.674
      y 207.060
    ]
  ]
  node [
    id 90
    graphics [
      x 37.512
      y 230.818
    ]
  ]
  node [
    id 91
    graphics [
      x -37.512
      y 230.818
    ]
  ]
  node [
    id 92
    graphics [
      x -108.674
      y 207.060
    ]
  ]
  node [
    id 93
    graphics [
      x -168.650
      y 161.991
    ]
  ]
  node [
    id 94
    graphics [
      x -211.268
      y 100.248
    ]
  ]
  node [
    id 95
    graphics [
      x -232.141
      y 28.187
    ]
  ]
  node [
    id 96
    graphics [
      x -229.120
      y -46.775
    ]
  ]
  node [
    id 97
    graphics [
      x -202.517
      y -116.923
    ]
  ]
  node [
    id 98
    graphics [
      x 213.175
      y -123.077
    ]
  ]
  node [
    id 99
    graphics [
      x 241.179
      y -49.237
    ]
  ]
  node [
    id 100
    graphics [
      x 244.359
      y 29.671
    ]
  ]
  node [
    id 101
    graphics [
      x 222.388
      y 105.524
    ]
  ]
  node [
    id 102
    graphics [
      x 177.527
      y 170.517
    ]
  ]
  node [
    id 103
    graphics [
      x 114.393
      y 217.958
    ]
  ]
  node [
    id 104
    graphics [
      x 39.486
      y 242.966
    ]
  ]
  node [
    id 105
    graphics [
      x -39.486
      y 242.966
    ]
  ]
  node [
    id 106
    graphics [
      x -114.393
      y 217.958
    ]
  ]
  node [
    id 107
    graphics [
      x -177.527
      y 170.517
    ]
  ]
  node [
    id 108
    graphics [
      x -222.388
      y 105.524
    ]
  ]
  node [
    id 109
    graphics [
      x -244.359
      y 29.671
    ]
  ]
  node [
    id 110
    graphics [
      x -241.179
      y -49.237
    ]
  ]
  node [
    id 111
    graphics [
      x -213.175
      y -123.077
    ]
  ]
  node [
    id 112
    graphics [
      x 223.834
      y -129.231
    ]
  ]
  node [
    id 113
    graphics [
      x 253.238
      y -51.699
    ]
  ]
  node [
    id 114
    graphics [
      x 256.577
      y 31.154
    ]
  ]
  node [
    id 115
    graphics [
      x 233.507
      y 110.801
    ]
  ]
  node [
    id 116
    graphics [
      x 186.403
      y 179.043
    ]
  ]
  node [
    id 117
    graphics [
      x 120.113
      y 228.856
    ]
  ]
  node [
    id 118
    graphics [
      x 41.460
      y 255.115
    ]
  ]
  node [
    id 119
    graphics [
      x -41.460
      y 255.115
    ]
  ]
  node [
    id 120
    graphics [
      x -120.113
      y 228.856
    ]
  ]
  node [
    id 121
    graphics [
      x -186.403
      y 179.043
    ]
  ]
  node [
    id 122
    graphics [
      x -233.507
      y 110.801
    ]
  ]
  node [
    id 123
    graphics [
      x -256.577
      y 31.154
    ]
  ]
  node [
    id 124
    graphics [
      x -253.238
      y -51.699
    ]
  ]
  node [
    id 125
    graphics [
      x -223.834
      y -129.231
    ]
  ]
  node [
    id 126
    graphics [
      x 234.493
      y -135.385
    ]
  ]
  node [
    id 127
    graphics [
      x 265.297
      y -54.161
    ]
  ]
  node [
    id 128
    graphics [
      x 268.795
      y 32.638
    ]
  ]
  node [
    id 129
    graphics [
      x 244.627
      y 116.077
    ]
  ]
  node [
    id 130
    graphics [
      x 195.279
      y 187.568
    ]
  ]
  node [
    id 131
    graphics [
      x 125.833
      y 239.754
    ]
  ]
  node [
    id 132
    graphics [
      x 43.434
      y 267.263
    ]
  ]
  node [
    id 133
    graphics [
      x -43.434
      y 267.263
    ]
  ]
  node [
    id 134
    graphics [
      x -125.833
      y 239.754
    ]
  ]
  node [
    id 135
    graphics [
      x -195.279
      y 187.568
    ]
  ]
  node [
    id 136
    graphics [
      x -244.627
      y 116.077
    ]
  ]
  node [
    id 137
    graphics [
      x -268.795
      y 32.638
    ]
  ]
  node [
    id 138
    graphics [
      x -265.297
      y -54.161
    ]
  ]
  node [
    id 139
    graphics [
      x -234.493
      y -135.385
    ]
  ]
  node [
    id 140
    graphics [
      x 245.152
      y -141.538
    ]
  ]
  node [
    id 141
    graphics [
      x 277.356
      y -56.623
    ]
  ]
  node [
    id 142
    graphics [
      x 281.013
      y 34.121
    ]
  ]
  node [
    id 143
    graphics [
      x 255.746
      y 121.353
    ]
  ]
  node [
    id 144
    graphics [
      x 204.156
      y 196.094
    ]
  ]
  node [
    id 145
    graphics [
      x 131.552
      y 250.652
    ]
  ]
  node [
    id 146
    graphics [
      x 45.409
      y 279.411
    ]
  ]
  node [
    id 147
    graphics [
      x -45.409
      y 279.411
    ]
  ]
  node [
    id 148
    graphics [
      x -131.552
      y 250.652
    ]
  ]
  node [
    id 149
    graphics [
      x -204.156
      y 196.094
    ]
  ]
  node [
    id 150
    graphics [
      x -255.746
      y 121.353
    ]
  ]
  node [
    id 151
    graphics [
      x -281.013
      y 34.121
    ]
  ]
  node [
    id 152
    graphics [
      x -277.356
      y -56.623
    ]
  ]
  node [
    id 153
    graphics [
      x -245.152
      y -141.538
    ]
  ]
  node [
    id 154
    graphics [
      x 255.811
      y -147.692
    ]
  ]
  node [
    id 155
    graphics [
      x 289.415
      y -59.085
    ]
  ]
  node [
    id 156
    graphics [
      x 293.231
      y 35.605
    ]
  ]
  node [
    id 157
    graphics [
      x 266.865
      y 126.629
    ]
  ]
  node [
    id 158
    graphics [
      x 213.032
      y 204.620
    ]
  ]
  node [
    id 159
    graphics [
      x 137.272
      y 261.550
    ]
  ]
  node [
    id 160
    graphics [
      x 47.383
      y 291.559
    ]
  ]
  node [
    id 161
    graphics [
      x -47.383
      y 291.559
    ]
  ]
  node [
    id 162
    graphics [
      x -137.272
      y 261.550
    ]
  ]
  node [
    id 163
    graphics [
      x -213.032
      y 204.620
    ]
  ]
  node [
    id 164
    graphics [
      x -266.865
      y 126.629
    ]
  ]
  node [
    id 165
    graphics [
      x -293.231
      y 35.605
    ]
  ]
  node [
    id 166
    graphics [
      x -289.415
      y -59.085
    ]
  ]
  node [
    id 167
    graphics [
      x -255.811
      y -147.692
    ]
  ]
  node [
    id 168
    graphics [
      x 266.469
      y -153.846
    ]
  ]
  node [
    id 169
    graphics [
      x 301.474
      y -61.546
    ]
  ]
  node [
    id 170
    graphics [
      x 305.449
      y 37.088
    ]
  ]
  node [
    id 171
    graphics [
      x 277.985
      y 131.905
    ]
  ]
  node [
    id 172
    graphics [
      x 221.908
      y 213.146
    ]
  ]
  node [
    id 173
    graphics [
      x 142.992
      y 272.448
    ]
  ]
  node [
    id 174
    graphics [
      x 49.357
      y 303.708
    ]
  ]
  node [
    id 175
    graphics [
      x -49.357
      y 303.708
    ]
  ]
  node [
    id 176
    graphics [
      x -142.992
      y 272.448
    ]
  ]
  node [
    id 177
    graphics [
      x -221.908
      y 213.146
    ]
  ]
  node [
    id 178
    graphics [
      x -277.985
      y 131.905
    ]
  ]
  node [
    id 179
    graphics [
      x -305.449
      y 37.088
    ]
  ]
  node [
    id 180
    graphics [
      x -301.474
      y -61.546
    ]
  ]
  node [
    id 181
    graphics [
      x -266.469
      y -153.846
    ]
  ]
  node [
    id 182
    graphics [
      x 277.128
      y -160.000
    ]
  ]
  node [
    id 183
    graphics [
      x 313.533
      y -64.008
    ]
  ]
  node [
    id 184
    graphics [
      x 317.667
      y 38.572
    ]
  ]
  node [
    id 185
    graphics [
      x 289.104
      y 137.182
    ]
  ]
  node [
    id 186
    graphics [
      x 230.785
      y 221.672
    ]
  ]
  node [
    id 187
    graphics [
      x 148.711
      y 283.346
    ]
  ]
  node [
    id 188
    graphics [
      x 51.332
      y 315.856
    ]
  ]
  node [
    id 189
    graphics [
      x -51.332
      y 315.856
    ]
  ]
  node [
    id 190
    graphics [
      x -148.711
      y 283.346
    ]
  ]
  node [
    id 191
    graphics [
      x -230.785
      y 221.672
    ]
  ]
  node [
    id 192
    graphics [
      x -289.104
      y 137.182
    ]
  ]
  node [
    id 193
    graphics [
      x -317.667
      y 38.572
    ]
  ]
  node [
    id 194
    graphics [
      x -313.533
      y -64.008
    ]
  ]
  node [
    id 195
    graphics [
      x -277.128
      y -160.000
    ]
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 0
    target 14
  ]
  edge [
    source 0
    target 15
  ]
  edge [
    source 1
    target 2
  ]
  edge [
    source 1
    target 15
  ]
  edge [
    source 1
    target 16
  ]
  edge [
    source 2
    target 3
  ]
  edge [
    source 2
    target 16
  ]
  edge [
    source 2
    target 17
  ]
  edge [
    source 3
    target 4
  ]
  edge [
    source 3
    target 17
  ]
  edge [
    source 3
    target 18
  ]
  edge [
    source 4
    target 5
  ]
  edge [
    source 4
    target 18
  ]
  edge [
    source 4
    target 19
  ]
  edge [
    source 5
    target 6
  ]
  edge [
    source 5
    target 19
  ]
  edge [
    source 5
    target 20
  ]
  edge [
    source 6
    target 7
  ]
  edge [
    source 6
    target 20
  ]
  edge [
    source 6
    target 21
  ]
  edge [
    source 7
    target 8
  ]
  edge [
    source 7
    target 21
  ]
  edge [
    source 7
    target 22
  ]
  edge [
    source 8
    target 9
  ]
  edge [
    source 8
    target 22
  ]
  edge [
    source 8
    target 23
  ]
  edge [
    source 9
    target 10
  ]
  edge [
    source 9
    target 23
  ]
  edge [
    source 9
    target 24
  ]
  edge [
    source 10
    target 11
  ]
  edge [
    source 10
    target 24
  ]
  edge [
    source 10
    target 25
  ]
  edge [
    source 11
    target 12
  ]
  edge [
    source 11
    target 25
  ]
  edge [
    source 11
    target 26
  ]
  edge [
    source 12
    target 13
  ]
  edge [
    source 12
    target 26
  ]
  edge [
    source 12
    target 27
  ]
  edge [
    source 13
    target 27
  ]
  edge [
    source 14
    target 15
  ]
  edge [
    source 14
    target 28
  ]
  edge [
    source 14
    target 29
  ]
  edge [
    source 15
    target 16
  ]
  edge [
    source 15
    target 29
  ]
  edge [
    source 15
    target 30
  ]
  edge [
    source 16
    target 17
  ]
  edge [
    source 16
    target 30
  ]
  edge [
    source 16
    target 31
  ]
  edge [
    source 17
    target 18
  ]
  edge [
    source 17
    target 31
  ]
  edge [
    source 17
    target 32
  ]
  edge [
    source 18
    target 19
  ]
  edge [
    source 18
    target 32
  ]
  edge [
    source 18
    target 33
  ]
  edge [
    source 19
    target 20
  ]
  edge [
    source 19
    target 33
  ]
  edge [
    source 19
    target 34
  ]
  edge [
    source 20
    target 21
  ]
  edge [
    source 20
    target 34
  ]
  edge [
    source 20
    target 35
  ]
  edge [
    source 21
    target 22
  ]
  edge [
    source 21
    target 35
  ]
  edge [
    source 21
    target 36
  ]
  edge [
    source 22
    target 23
  ]
  edge [
    source 22
    target 36
  ]
  edge [
    source 22
    target 37
  ]
  edge [
    source 23
    target 24
  ]
  edge [
    source 23
    target 37
  ]
  edge [
    source 23
    target 38
  ]
  edge [
    source 24
    target 25
  ]
  edge [
    source 24
    target 38
  ]
  edge [
    source 24
    target 39
  ]
  edge [
    source 25
    target 26
  ]
  edge [
    source 25
    target 39
  ]
  edge [
    source 25
    target 40
  ]
  edge [
    source 26
    target 27
  ]
  edge [
    source 26
    target 40
  ]
  edge [
    source 26
    target 41
  ]
  edge [
    source 27
    target 41
  ]
  edge [
    source 28
    target 29
  ]
  edge [
    source 28
    target 42
  ]
  edge [
    source 28
    target 43
  ]
  edge [
    source 29
    target 30
  ]
  edge [
    source 29
    target 43
  ]
  edge [
    source 29
    target 44
  ]
  edge [
    source 30
    target 31
  ]
  edge [
    source 30
    target 44
  ]
  edge [
    source 30
    target 45
  ]
  edge [
    source 31
    target 32
  ]
  edge [
    source 31
    target 45
  ]
  edge [
    source 31
    target 46
  ]
  edge [
    source 32
    target 33
  ]
  edge [
    source 32
    target 46
  ]
  edge [
    source 32
    target 47
  ]
  edge [
    source 33
    target 34
  ]
  edge [
    source 33
    target 47
  ]
  edge [
    source 33
    target 48
  ]
  edge [
    source 34
    target 35
  ]
  edge [
    source 34
    target 48
  ]
  edge [
    source 34
    target 49
  ]
  edge [
    source 35
    target 36
  ]
  edge [
    source 35
    target 49
  ]
  edge [
    source 35
    target 50
  ]
  edge [
    source 36
    target 37
  ]
  edge [
    source 36
    target 50
  ]
  edge [
    source 36
    target 51
  ]
  edge [
    source 37
    target 38
  ]
  edge [
    source 37
    target 51
  ]
  edge [
    source 37
    target 52
  ]
  edge [
    source 38
    target 39
  ]
  edge [
    source 38
    target 52
  ]
  edge [
    source 38
    target 53
  ]
  edge [
    source 39
    target 40
  ]
  edge [
    source 39
    target 53
  ]
  edge [
    source 39
    target 54
  ]
  edge [
    source 40
    target 41
  ]
  edge [
    source 40
    target 54
  ]
  edge [
    source 40
    target 55
  ]
  edge [
    source 41
    target 55
  ]
  edge [
    source 42
    target 43
  ]
  edge [
    source 42
    target 56
  ]
  edge [
    source 42
    target 57
  ]
  edge [
    source 43
    target 44
  ]
  edge [
    source 43
    target 57
  ]
  edge [
    source 43
    target 58
  ]
  edge [
    source 44
    target 45
  ]
  edge [
    source 44
    target 58
  ]
  edge [
    source 44
    target 59
  ]
  edge [
    source 45
    target 46
  ]
  edge [
    source 45
    target 59
  ]
  edge [
    source 45
    target 60
  ]
  edge [
    source 46
    target 47
  ]
  edge [
    source 46
    target 60
  ]
  edge [
    source 46
    target 61
  ]
  edge [
    source 47
    target 48
  ]
  edge [
    source 47
    target 61
  ]
  edge [
    source 47
    target 62
  ]
  edge [
    source 48
    target 49
  ]
  edge [
    source 48
    target 62
  ]
  edge [
    source 48
    target 63
  ]
  edge [
    source 49
    target 50
  ]
  edge [
    source 49
    target 63
  ]
  edge [
    source 49
    target 64
  ]
  edge [
    source 50
    target 51
  ]
  edge [
    source 50
    target 64
  ]
  edge [
    source 50
    target 65
  ]
  edge [
    source 51
    target 52
  ]
  edge [
    source 51
    target 65
  ]
  edge [
    source 51
    target 66
  ]
  edge [
    source 52
    target 53
  ]
  edge [
    source 52
    target 66
  ]
  edge [
    source 52
    target 67
  ]
  edge [
    source 53
    target 54
  ]
  edge [
    source 53
    target 67
  ]
  edge [
    source 53
    target 68
  ]
  edge [
    source 54
    target 55
  ]
  edge [
    source 54
    target 68
  ]
  edge [
    source 54
    target 69
  ]
  edge [
    source 55
    target 69
  ]
  edge [
    source 56
    target 57
  ]
  edge [
    source 56
    target 70
  ]
  edge [
    source 56
    target 71
  ]
  edge [
    source 57
    target 58
  ]
  edge [
    source 57
    target 71
  ]
  edge [
    source 57
    target 72
  ]
  edge [
    source 58
    target 59
  ]
  edge [
    source 58
    target 72
  ]
  edge [
    source 58
    target 73
  ]
  edge [
    source 59
    target 60
  ]
  edge [
    source 59
    target 73
  ]
  edge [
    source 59
    target 74
  ]
  edge [
    source 60
    target 61
  ]
  edge [
    source 60
    target 74
  ]
  edge [
    source 60
    target 75
  ]
  edge [
    source 61
    target 62
  ]
  edge [
    source 61
    target 75
  ]
  edge [
    source 61
    target 76
  ]
  edge [
    source 62
    target 63
  ]
  edge [
    source 62
    target 76
  ]
  edge [
    source 62
    target 77
  ]
  edge [
    source 63
    target 64
  ]
  edge [
    source 63
    target 77
  ]
  edge [
    source 63
    target 78
  ]
  edge [
    source 64
    target 65
  ]
  edge [
    source 64
    target 78
  ]
  edge [
    source 64
    target 79
  ]
  edge [
    source 65
    target 66
  ]
  edge [
    source 65
    target 79
  ]
  edge [
    source 65
    target 80
  ]
  edge [
    source 66
    target 67
  ]
  edge [
    source 66
    target 80
  ]
  edge [
    source 66
    target 81
  ]
  edge [
    source 67
    target 68
  ]
  edge [
    source 67
    target 81
  ]
  edge [
    source 67
    target 82
  ]
  edge [
    source 68
    target 69
  ]
  edge [
    source 68
    target 82
  ]
  edge [
    source 68
    target 83
  ]
  edge [
    source 69
    target 83
  ]
  edge [
    source 70
    target 71
  ]
  edge [
    source 70
    target 84
  ]
  edge [
    source 70
    target 85
  ]
  edge [
    source 71
    target 72
  ]
  edge [
    source 71
    target 85
  ]
  edge [
    source 71
    target 86
  ]
  edge [
    source 72
    target 73
  ]
  edge [
    source 72
    target 86
  ]
  edge [
    source 72
    target 87
  ]
  edge [
    source 73
    target 74
  ]
  edge [
    source 73
    target 87
  ]
  edge [
    source 73
    target 88
  ]
  edge [
    source 74
    target 75
  ]
  edge [
    source 74
    target 88
  ]
  edge [
    source 74
    target 89
  ]
  edge [
    source 75
    target 76
  ]
  edge [
    source 75
    target 89
  ]
  edge [
    source 75
    target 90
  ]
  edge [
    source 76
    target 77
  ]
  edge [
    source 76
    target 90
  ]
  edge [
    source 76
    target 91
  ]
  edge [
    source 77
    target 78
  ]
  edge [
    source 77
    target 91
  ]
  edge [
    source 77
    target 92
  ]
  edge [
    source 78
    target 79
  ]
  edge [
    source 78
    target 92
  ]
  edge [
    source 78
    target 93
  ]
  edge [
    source 79
    target 80
  ]
  edge [
    source 79
    target 93
  ]
  edge [
    source 79
    target 94
  ]
  edge [
    source 80
    target 81
  ]
  edge [
    source 80
    target 94
  ]
  edge [
    source 80
    target 95
  ]
  edge [
    source 81
    target 82
  ]
  edge [
    source 81
    target 95
  ]
  edge [
    source 81
    target 96
  ]
  edge [
    source 82
    target 83
  ]
  edge [
    source 82
    target 96
  ]
  edge [
    source 82
    target 97
  ]
  edge [
    source 83
    target 97
  ]
  edge [
    source 84
    target 85
  ]
  edge [
    source 84
    target 98
  ]
  edge [
    source 84
    target 99
  ]
  edge [
    source 85
    target 86
  ]
  edge [
    source 85
    target 99
  ]
  edge [
    source 85
    target 100
  ]
  edge [
    source 86
    target 87
  ]
  edge [
    source 86
    target 100
  ]
  edge [
    source 86
    target 101
  ]
  edge [
    source 87
    target 88
  ]
  edge [
    source 87
    target 101
  ]
  edge [
    source 87
    target 102
  ]
  edge [
    source 88
    target 89
  ]
  edge [
    source 88
    target 102
  ]
  edge [
    source 88
    target 103
  ]
  edge [
    source 89
    target 90
  ]
  edge [
    source 89
    target 103
  ]
  edge [
    source 89
    target 104
  ]
  edge [
    source 90
    target 91
  ]
  edge [
    source 90
    target 104
  ]
  edge [
    source 90
    target 105
  ]
  edge [
    source 91
    target 92
  ]
  edge [
    source 91
    target 105
  ]
  edge [
    source 91
    target 106
  ]
  edge [
    source 92
    target 93
  ]
  edge [
    source 92
    target 106
  ]
  edge [
    source 92
    target 107
  ]
  edge [
    source 93
    target 94
  ]
  edge [
    source 93
    target 107
  ]
  edge [
    source 93
    target 108
  ]
  edge [
    source 94
    target 95
  ]
  edge [
    source 94
    target 108
  ]
  edge [
    source 94
    target 109
  ]
  edge [
    source 95
    target 96
  ]
  edge [
    source 95
    target 109
  ]
  edge [
    source 95
    target 110
  ]
  edge [
    source 96
    target 97
  ]
  edge [
    source 96
    target 110
  ]
  edge [
    source 96
    target 111
  ]
  edge [
    source 97
    target 111
  ]
  edge [
    source 98
    target 99
  ]
  edge [
    source 98
    target 112
  ]
  edge [
    source 98
    target 113
  ]
  edge [
    source 99
    target 100
  ]
  edge [
    source 99
    target 113
  ]
  edge [
    source 99
    target 114
  ]
  edge [
    source 100
    target 101
  ]
  edge [
    source 100
    target 114
  ]
  edge [
    source 100
    target 115
  ]
  edge [
    source 101
    target 102
  ]
  edge [
    source 101
    target 115
  ]
  edge [
    source 101
    target 116
  ]
  edge [
    source 102
    target 103
  ]
  edge [
    source 102
    target 116
  ]
  edge [
    source 102
    target 117
  ]
  edge [
    source 103
    target 104
  ]
  edge [
    source 103
    target 117
  ]
  edge [
    source 103
    target 118
  ]
  edge [
    source 104
    target 105
  ]
  edge [
    source 104
    target 118
  ]
  edge [
    source 104
    target 119
  ]
  edge [
    source 105
    target 106
  ]
  edge [
    source 105
    target 119
  ]
  edge [
    source 105
    target 120
  ]
  edge [
    source 106
    target 107
  ]
  edge [
    source 106
    target 120
  ]
  edge [
    source 106
    target 121
  ]
  edge [
    source 107
    target 108
  ]
  edge [
    source 107
    target 121
  ]
  edge [
    source 107
    target 122
  ]
  edge [
    source 108
    target 109
  ]
  edge [
    source 108
    target 122
  ]
  edge [
    source 108
    target 123
  ]
  edge [
    source 109
    target 110
  ]
  edge [
    source 109
    target 123
  ]
  edge [
    source 109
    target 124
  ]
  edge [
    source 110
    target 111
  ]
  edge [
    source 110
    target 124
  ]
  edge [
    source 110
    target 125
  ]
  edge [
    source 111
    target 125
  ]
  edge [
    source 112
    target 113
  ]
  edge [
    source 112
    target 126
  ]
  edge [
    source 112
    target 127
  ]
  edge [
    source 113
    target 114
  ]
  edge [
    source 113
    target 127
  ]
  edge [
    source 113
    target 128
  ]
  edge [
    source 114
    target 115
  ]
  edge [
    source 114
    target 128
  ]
  edge [
    source 114
    target 129
  ]
  edge [
    source 115
    target 116
  ]
  edge [
    source 115
    target 129
  ]
  edge [
    source 115
    target 130
  ]
  edge [
    source 116
    target 117
  ]
  edge [
    source 116
    target 130
  ]
  edge [
    source 116
    target 131
  ]
  edge [
    source 117
    target 118
  ]
  edge [
    source 117
    target 131
  ]
  edge [
    source 117
    target 132
  ]
  edge [
    source 118
    target 119
  ]
  edge [
    source 118
    target 132
  ]
  edge [
    source 118
    target 133
  ]
  edge [
    source 119
    target 120
  ]
  edge [
    source 119
    target 133
  ]
  edge [
    source 119
    target 134
  ]
  edge [
    source 120
    target 121
  ]
  edge [
    source 120
    target 134
  ]
  edge [
    source 120
    target 135
  ]
  edge [
    source 121
    target 122
  ]
  edge [
    source 121
    target 135
  ]
  edge [
    source 121
    target 136
  ]
  edge [
    source 122
    target 123
  ]
  edge [
    source 122
    target 136
  ]
  edge [
    source 122
    target 137
  ]
  edge [
    source 123
    target 124
  ]
  edge [
    source 123
    target 137
  ]
  edge [
    source 123
    target 138
  ]
  edge [
    source 124
    target 125
  ]
  edge [
    source 124
    target 138
  ]
  edge [
    source 124
    target 139
  ]
  edge [
    source 125
    target 139
  ]
  edge [
    source 126
    target 127
  ]
  edge [
    source 126
    target 140
  ]
  edge [
    source 126
    target 141
  ]
  edge [
    source 127
    target 128
  ]
  edge [
    source 127
    target 141
  ]
  edge [
    source 127
    target 142
  ]
  edge [
    source 128
    target 129
  ]
  edge [
    source 128
    target 142
  ]
  edge [
    source 128
    target 143
  ]
  edge [
    source 129
    target 130
  ]
  edge [
    source 129
    target 143
  ]
  edge [
    source 129
    target 144
  ]
  edge [
    source 130
    target 131
  ]
  edge [
    source 130
    target 144
  ]
  edge [
    source 130
    target 145
  ]
  edge [
    source 131
    target 132
  ]
  edge [
    source 131
    target 145
  ]
  edge [
    source 131
    target 146
  ]
  edge [
    source 132
    target 133
  ]
  edge [
    source 132
    target 146
  ]
  edge [
    source 132
    target 147
  ]
  edge [
    source 133
    target 134
  ]
  edge [
    source 133
    target 147
  ]
  edge [
    source 133
    target 148
  ]
  edge [
    source 134
    target 135
  ]
  edge [
    source 134
    target 148
  ]
  edge [
    source 134
    target 149
  ]
  edge [
    source 135
    target 136
  ]
  edge [
    source 135
    target 149
  ]
  edge [
    source 135
    target 150
  ]
  edge [
    source 136
    target 137
  ]
  edge [
    source 136
    target 150
  ]
  edge [
    source 136
    target 151
  ]
  edge [
    source 137
    target 138
  ]
  edge [
    source 137
    target 151
  ]
  edge [
    source 137
    target 152
  ]
  edge [
    source 138
    target 139
  ]
  edge [
    source 138
    target 152
  ]
  edge [
    source 138
    target 153
  ]
  edge [
    source 139
    target 153
  ]
  edge [
    source 140
    target 141
  ]
  edge [
    source 140
    target 154
  ]
  edge [
    source 140
    target 155
  ]
  edge [
    source 141
    target 142
  ]
  edge [
    source 141
    target 155
  ]
  edge [
    source 141
    target 156
  ]
  edge [
    source 142
    target 143
  ]
  edge [
    source 142
    target 156
  ]
  edge [
    source 142
    target 157
  ]
  edge [
    source 143
    target 144
  ]
  edge [
    source 143
    target 157
  ]
  edge [
    source 143
    target 158
  ]
  edge [
    source 144
    target 145
  ]
  edge [
    source 144
    target 158
  ]
  edge [
    source 144
    target 159
  ]
  edge [
    source 145
    target 146
  ]
  edge [
    source 145
    target 159
  ]
  edge [
    source 145
    target 160
  ]
  edge [
    source 146
    target 147
  ]
  edge [
    source 146
    target 160
  ]
  edge [
    source 146
    target 161
  ]
  edge [
    source 147
    target 148
  ]
  edge [
    source 147
    target 161
  ]
  edge [
    source 147
    target 162
  ]
  edge [
    source 148
    target 149
  ]
  edge [
    source 148
    target 162
  ]
  edge [
    source 148
    target 163
  ]
  edge [
    source 149
    target 150
  ]
  edge [
    source 149
    target 163
  ]
  edge [
    source 149
    target 164
  ]
  edge [
    source 150
    target 151
  ]
  edge [
    source 150
    target 164
  ]
  edge [
    source 150
    target 165
  ]
  edge [
    source 151
    target 152
  ]
  edge [
    source 151
    target 165
  ]
  edge [
    source 151
    target 166
  ]
  edge [
    source 152
    target 153
  ]
  edge [
    source 152
    target 166
  ]
  edge [
    source 152
    target 167
  ]
  edge [
    source 153
    target 167
  ]
  edge [
    source 154
    target 155
  ]
  edge [
    source 154
    target 168
  ]
  edge [
    source 154
    target 169
  ]
  edge [
    source 155
    target 156
  ]
  edge [
    source 155
    target 169
  ]
  edge [
    source 155
    target 170
  ]
  edge [
    source 156
    target 157
  ]
  edge [
    source 156
    target 170
  ]
  edge [
    source 156
    target 171
  ]
  edge [
    source 157
    target 158
  ]
  edge [
    source 157
    target 171
  ]
  edge [
    source 157
    target 172
  ]
  edge [
    source 158
    target 159
  ]
  edge [
    source 158
    target 172
  ]
  edge [
    source 158
    target 173
  ]
  edge [
    source 159
    target 160
  ]
  edge [
    source 159
    target 173
  ]
  edge [
    source 159
    target 174
  ]
  edge [
    source 160
    target 161
  ]
  edge [
    source 160
    target 174
  ]
  edge [
    source 160
    target 175
  ]
  edge [
    source 161
    target 162
  ]
  edge [
    source 161
    target 175
  ]
  edge [
    source 161
    target 176
  ]
  edge [
    source 162
    target 163
  ]
  edge [
    source 162
    target 176
  ]
  edge [
    source 162
    target 177
  ]
  edge [
    source 163
    target 164
  ]
  edge [
    source 163
    target 177
  ]
  edge [
    source 163
    target 178
  ]
  edge [
    source 164
    target 165
  ]
  edge [
    source 164
    target 178
  ]
  edge [
    source 164
    target 179
  ]
  edge [
    source 165
    target 166
  ]
  edge [
    source 165
    target 179
  ]
  edge [
    source 165
    target 180
  ]
  edge [
    source 166
    target 167
  ]
  edge [
    source 166
    target 180
  ]
  edge [
    source 166
    target 181
  ]
  edge [
    source 167
    target 181
  ]
  edge [
    source 168
    target 169
  ]
  edge [
    source 168
    target 182
  ]
  edge [
    source 168
    target 183
  ]
  edge [
    source 169
    target 170
  ]
  edge [
    source 169
    target 183
  ]
  edge [
    source 169
    target 184
  ]
  edge [
    source 170
    target 171
  ]
  edge [
    source 170
    target 184
  ]
  edge [
    source 170
    target 185
  ]
  edge [
    source 171
    target 172
  ]
  edge [
    source 171
    target 185
  ]
  edge [
    source 171
    target 186
  ]
  edge [
    source 172
    target 173
  ]
  edge [
    source 172
    target 186
  ]
  edge [
    source 172
    target 187
  ]
  edge [
    source 173
    target 174
  ]
  edge [
    source 173
    target 187
  ]
  edge [
    source 173
    target 188
  ]
  edge [
    source 174
    target 175
  ]
  edge [
    source 174
    target 188
  ]
  edge [
    source 174
    target 189
  ]
  edge [
    source 175
    target 176
  ]
  edge [
    source 175
    target 189
  ]
  edge [
    source 175
    target 190
  ]
  edge [
    source 176
    target 177
  ]
  edge [
    source 176
    target 190
  ]
  edge [
    source 176
    target 191
  ]
  edge [
    source 177
    target 178
  ]
  edge [
    source 177
    target 191
  ]
  edge [
    source 177
    target 192
  ]
  edge [
    source 178
    target 179
  ]
  edge [
    source 178
    target 192
  ]
  edge [
    source 178
    target 193
  ]
  edge [
    source 179
    target 180
  ]
  edge [
    source 179
    target 193
  ]
  edge [
    source 179
    target 194
  ]
  edge [
    source 180
    target 181
  ]
  edge [
    source 180
    target 194
  ]
  edge [
    source 180
    target 195
  ]
  edge [
    source 181
    target 195
  ]
  edge [
    source 182
    target 183
  ]
  edge [
    source 183
    target 184
  ]
  edge [
    source 184
    target 185
  ]
  edge [
    source 185
    target 186
  ]
  edge [
    source 186
    target 187
  ]
  edge [
    source 187
    target 188
  ]
  edge [
    source 188
    target 189
  ]
  edge [
    source 189
    target 190
  ]
  edge [
    source 190
    target 191
  ]
  edge [
    source 191
    target 192
  ]
  edge [
    source 192
    target 193
  ]
  edge [
    source 193
    target 194
  ]
  edge [
    source 194
    target 195
  ]
]
