graph [
  node [
    id 0
    graphics [
      x -424.26
      y -424.26
    ]
  ]
  node [
    id 1
    graphics [
      x -404.98
      y -442.71
    ]
  ]
  node [
    id 2
    graphics [
      x -385.69
      y -459.61
    ]
  ]
  node [
    id 3
    graphics [
      x -366.41
      y -475.13
    ]
  ]
  node [
    id 4
    graphics [
      x -347.13
      y -489.39
    ]
  ]
  node [
    id 5
    graphics [
      x -327.84
      y -502.51
    ]
  ]
  node [
    id 6
    graphics [
      x -308.56
      y -514.58
    ]
  ]
  node [
    id 7
    graphics [
      x -289.27
      y -525.66
    ]
  ]
  node [
    id 8
    graphics [
      x -269.99
      y -535.82
    ]
  ]
  node [
    id 9
    graphics [
      x -250.7
      y -545.11
    ]
  ]
  node [
    id 10
    graphics [
      x -231.42
      y -553.58
    ]
  ]
  node [
    id 11
    graphics [
      x -212.13
      y -561.25
    ]
  ]
  node [
    id 12
    graphics [
      x -192.85
      y -568.16
    ]
  ]
  node [
    id 13
    graphics [
      x -173.56
      y -574.35
    ]
  ]
  node [
    id 14
    graphics [
      x -154.28
      y -579.83
    ]
  ]
  node [
    id 15
    graphics [
      x -134.99
      y -584.62
    ]
  ]
  node [
    id 16
    graphics [
      x -115.71
      y -588.74
    ]
  ]
  node [
    id 17
    graphics [
      x -96.42
      y -592.2
    ]
  ]
  node [
    id 18
    graphics [
      x -77.14
      y -595.02
    ]
  ]
  node [
    id 19
    graphics [
      x -57.85
      y -597.2
    ]
  ]
  node [
    id 20
    graphics [
      x -38.57
      y -598.76
    ]
  ]
  node [
    id 21
    graphics [
      x -19.28
      y -599.69
    ]
  ]
  node [
    id 22
    graphics [
      x 0.0
      y -600.0
    ]
  ]
  node [
    id 23
    graphics [
      x 19.28
      y -599.69
    ]
  ]
  node [
    id 24
    graphics [
      x 38.57
      y -598.76
    ]
  ]
  node [
    id 25
    graphics [
      x 57.85
      y -597.2
    ]
  ]
  node [
    id 26
    graphics [
      x 77.14
      y -595.02
    ]
  ]
  node [
    id 27
    graphics [
      x 96.42
      y -592.2
    ]
  ]
  node [
    id 28
    graphics [
      x 115.71
      y -588.74
    ]
  ]
  node [
    id 29
    graphics [
      x 134.99
      y -584.62
    ]
  ]
  node [
    id 30
    graphics [
      x 154.28
      y -579.83
    ]
  ]
  node [
    id 31
    graphics [
      x 173.56
      y -574.35
    ]
  ]
  node [
    id 32
    graphics [
      x 192.85
      y -568.16
    ]
  ]
  node [
    id 33
    graphics [
      x 212.13
      y -561.25
    ]
  ]
  node [
    id 34
    graphics [
      x 231.42
      y -553.58
    ]
  ]
  node [
    id 35
    graphics [
      x 250.7
      y -545.11
    ]
  ]
  node [
    id 36
    graphics [
      x 269.99
      y -535.82
    ]
  ]
  node [
    id 37
    graphics [
      x 289.27
      y -525.66
    ]
  ]
  node [
    id 38
    graphics [
      x 308.56
      y -514.58
    ]
  ]
  node [
    id 39
    graphics [
      x 327.84
      y -502.51
    ]
  ]
  node [
    id 40
    graphics [
      x 347.13
      y -489.39
    ]
  ]
  node [
    id 41
    graphics [
      x 366.41
      y -475.13
    ]
  ]
  node [
    id 42
    graphics [
      x 385.69
      y -459.61
    ]
  ]
  node [
    id 43
    graphics [
      x 404.98
      y -442.71
    ]
  ]
  node [
    id 44
    graphics [
      x 424.26
      y -424.26
    ]
  ]
  node [
    id 45
    graphics [
      x -442.71
      y -404.98
    ]
  ]
  node [
    id 46
    graphics [
      x -426.98
      y -418.87
    ]
  ]
  node [
    id 47
    graphics [
      x -396.27
      y -444.28
    ]
  ]
  node [
    id 48
    graphics [
      x -373.52
      y -462.33
    ]
  ]
  node [
    id 49
    graphics [
      x -364.15
      y -464.75
    ]
  ]
  node [
    id 50
    graphics [
      x -346.92
      y -473.01
    ]
  ]
  node [
    id 51
    graphics [
      x -323.23
      y -492.55
    ]
  ]
  node [
    id 52
    graphics [
      x -301.96
      y -498.66
    ]
  ]
  node [
    id 53
    graphics [
      x -279.27
      y -516.89
    ]
  ]
  node [
    id 54
    graphics [
      x -258.31
      y -516.96
    ]
  ]
  node [
    id 55
    graphics [
      x -237.16
      y -531.6
    ]
  ]
  node [
    id 56
    graphics [
      x -220.05
      y -540.84
    ]
  ]
  node [
    id 57
    graphics [
      x -197.02
      y -545.34
    ]
  ]
  node [
    id 58
    graphics [
      x -186.77
      y -546.24
    ]
  ]
  node [
    id 59
    graphics [
      x -157.21
      y -556.42
    ]
  ]
  node [
    id 60
    graphics [
      x -145.39
      y -563.33
    ]
  ]
  node [
    id 61
    graphics [
      x -122.76
      y -564.12
    ]
  ]
  node [
    id 62
    graphics [
      x -99.83
      y -561.71
    ]
  ]
  node [
    id 63
    graphics [
      x -74.74
      y -575.4
    ]
  ]
  node [
    id 64
    graphics [
      x -62.14
      y -576.75
    ]
  ]
  node [
    id 65
    graphics [
      x -42.97
      y -576.29
    ]
  ]
  node [
    id 66
    graphics [
      x -18.02
      y -576.13
    ]
  ]
  node [
    id 67
    graphics [
      x 5.9
      y -570.72
    ]
  ]
  node [
    id 68
    graphics [
      x 19.97
      y -564.38
    ]
  ]
  node [
    id 69
    graphics [
      x 36.1
      y -564.1
    ]
  ]
  node [
    id 70
    graphics [
      x 65.4
      y -569.53
    ]
  ]
  node [
    id 71
    graphics [
      x 85.73
      y -568.51
    ]
  ]
  node [
    id 72
    graphics [
      x 97.97
      y -565.41
    ]
  ]
  node [
    id 73
    graphics [
      x 120.84
      y -562.71
    ]
  ]
  node [
    id 74
    graphics [
      x 135.53
      y -564.55
    ]
  ]
  node [
    id 75
    graphics [
      x 153.48
      y -561.8
    ]
  ]
  node [
    id 76
    graphics [
      x 178.92
      y -549.08
    ]
  ]
  node [
    id 77
    graphics [
      x 205.29
      y -546.22
    ]
  ]
  node [
    id 78
    graphics [
      x 223.05
      y -531.21
    ]
  ]
  node [
    id 79
    graphics [
      x 246.44
      y -525.59
    ]
  ]
  node [
    id 80
    graphics [
      x 259.36
      y -515.14
    ]
  ]
  node [
    id 81
    graphics [
      x 275.76
      y -519.93
    ]
  ]
  node [
    id 82
    graphics [
      x 300.76
      y -503.36
    ]
  ]
  node [
    id 83
    graphics [
      x 328.01
      y -484.21
    ]
  ]
  node [
    id 84
    graphics [
      x 347.18
      y -476.61
    ]
  ]
  node [
    id 85
    graphics [
      x 362.84
      y -465.0
    ]
  ]
  node [
    id 86
    graphics [
      x 384.2
      y -454.39
    ]
  ]
  node [
    id 87
    graphics [
      x 406.47
      y -433.43
    ]
  ]
  node [
    id 88
    graphics [
      x 422.9
      y -423.4
    ]
  ]
  node [
    id 89
    graphics [
      x 442.71
      y -404.98
    ]
  ]
  node [
    id 90
    graphics [
      x -459.61
      y -385.69
    ]
  ]
  node [
    id 91
    graphics [
      x -437.0
      y -401.88
    ]
  ]
  node [
    id 92
    graphics [
      x -414.31
      y -422.92
    ]
  ]
  node [
    id 93
    graphics [
      x -396.64
      y -428.26
    ]
  ]
  node [
    id 94
    graphics [
      x -381.47
      y -438.83
    ]
  ]
  node [
    id 95
    graphics [
      x -353.52
      y -462.23
    ]
  ]
  node [
    id 96
    graphics [
      x -337.42
      y -468.75
    ]
  ]
  node [
    id 97
    graphics [
      x -311.18
      y -482.11
    ]
  ]
  node [
    id 98
    graphics [
      x -288.86
      y -492.06
    ]
  ]
  node [
    id 99
    graphics [
      x -268.48
      y -492.38
    ]
  ]
  node [
    id 100
    graphics [
      x -257.05
      y -497.59
    ]
  ]
  node [
    id 101
    graphics [
      x -230.32
      y -515.16
    ]
  ]
  node [
    id 102
    graphics [
      x -212.1
      y -522.07
    ]
  ]
  node [
    id 103
    graphics [
      x -183.94
      y -517.73
    ]
  ]
  node [
    id 104
    graphics [
      x -161.14
      y -529.46
    ]
  ]
  node [
    id 105
    graphics [
      x -150.27
      y -529.9
    ]
  ]
  node [
    id 106
    graphics [
      x -119.58
      y -536.63
    ]
  ]
  node [
    id 107
    graphics [
      x -105.06
      y -538.98
    ]
  ]
  node [
    id 108
    graphics [
      x -85.96
      y -545.62
    ]
  ]
  node [
    id 109
    graphics [
      x -60.36
      y -545.46
    ]
  ]
  node [
    id 110
    graphics [
      x -43.19
      y -546.71
    ]
  ]
  node [
    id 111
    graphics [
      x -14.95
      y -537.63
    ]
  ]
  node [
    id 112
    graphics [
      x 2.11
      y -538.48
    ]
  ]
  node [
    id 113
    graphics [
      x 27.23
      y -539.97
    ]
  ]
  node [
    id 114
    graphics [
      x 47.98
      y -539.76
    ]
  ]
  node [
    id 115
    graphics [
      x 58.77
      y -542.05
    ]
  ]
  node [
    id 116
    graphics [
      x 83.18
      y -537.77
    ]
  ]
  node [
    id 117
    graphics [
      x 106.27
      y -540.59
    ]
  ]
  node [
    id 118
    graphics [
      x 126.54
      y -539.24
    ]
  ]
  node [
    id 119
    graphics [
      x 144.08
      y -535.37
    ]
  ]
  node [
    id 120
    graphics [
      x 167.51
      y -534.23
    ]
  ]
  node [
    id 121
    graphics [
      x 190.63
      y -522.0
    ]
  ]
  node [
    id 122
    graphics [
      x 213.19
      y -512.97
    ]
  ]
  node [
    id 123
    graphics [
      x 226.35
      y -514.77
    ]
  ]
  node [
    id 124
    graphics [
      x 245.14
      y -506.46
    ]
  ]
  node [
    id 125
    graphics [
      x 274.84
      y -496.3
    ]
  ]
  node [
    id 126
    graphics [
      x 284.0
      y -495.66
    ]
  ]
  node [
    id 127
    graphics [
      x 310.33
      y -478.85
    ]
  ]
  node [
    id 128
    graphics [
      x 339.68
      y -463.68
    ]
  ]
  node [
    id 129
    graphics [
      x 351.94
      y -455.31
    ]
  ]
  node [
    id 130
    graphics [
      x 373.52
      y -444.93
    ]
  ]
  node [
    id 131
    graphics [
      x 395.33
      y -434.13
    ]
  ]
  node [
    id 132
    graphics [
      x 417.14
      y -416.32
    ]
  ]
  node [
    id 133
    graphics [
      x 435.45
      y -405.78
    ]
  ]
  node [
    id 134
    graphics [
      x 459.61
      y -385.69
    ]
  ]
  node [
    id 135
    graphics [
      x -475.13
      y -366.41
    ]
  ]
  node [
    id 136
    graphics [
      x -457.77
      y -379.57
    ]
  ]
  node [
    id 137
    graphics [
      x -432.94
      y -399.42
    ]
  ]
  node [
    id 138
    graphics [
      x -416.9
      y -404.97
    ]
  ]
  node [
    id 139
    graphics [
      x -392.3
      y -421.87
    ]
  ]
  node [
    id 140
    graphics [
      x -372.17
      y -430.82
    ]
  ]
  node [
    id 141
    graphics [
      x -351.22
      y -442.45
    ]
  ]
  node [
    id 142
    graphics [
      x -323.87
      y -448.26
    ]
  ]
  node [
    id 143
    graphics [
      x -297.42
      y -470.44
    ]
  ]
  node [
    id 144
    graphics [
      x -281.21
      y -471.3
    ]
  ]
  node [
    id 145
    graphics [
      x -262.58
      y -480.85
    ]
  ]
  node [
    id 146
    graphics [
      x -241.54
      y -484.21
    ]
  ]
  node [
    id 147
    graphics [
      x -214.44
      y -491.45
    ]
  ]
  node [
    id 148
    graphics [
      x -196.72
      y -497.87
    ]
  ]
  node [
    id 149
    graphics [
      x -169.76
      y -502.57
    ]
  ]
  node [
    id 150
    graphics [
      x -154.17
      y -497.51
    ]
  ]
  node [
    id 151
    graphics [
      x -133.05
      y -504.03
    ]
  ]
  node [
    id 152
    graphics [
      x -103.35
      y -509.48
    ]
  ]
  node [
    id 153
    graphics [
      x -91.19
      y -508.82
    ]
  ]
  node [
    id 154
    graphics [
      x -70.43
      y -509.53
    ]
  ]
  node [
    id 155
    graphics [
      x -36.72
      y -525.08
    ]
  ]
  node [
    id 156
    graphics [
      x -15.62
      y -521.43
    ]
  ]
  node [
    id 157
    graphics [
      x -4.89
      y -512.53
    ]
  ]
  node [
    id 158
    graphics [
      x 16.97
      y -510.06
    ]
  ]
  node [
    id 159
    graphics [
      x 41.02
      y -519.39
    ]
  ]
  node [
    id 160
    graphics [
      x 64.36
      y -521.61
    ]
  ]
  node [
    id 161
    graphics [
      x 91.02
      y -512.16
    ]
  ]
  node [
    id 162
    graphics [
      x 109.73
      y -504.43
    ]
  ]
  node [
    id 163
    graphics [
      x 126.37
      y -505.81
    ]
  ]
  node [
    id 164
    graphics [
      x 151.97
      y -508.92
    ]
  ]
  node [
    id 165
    graphics [
      x 170.3
      y -505.96
    ]
  ]
  node [
    id 166
    graphics [
      x 192.8
      y -496.72
    ]
  ]
  node [
    id 167
    graphics [
      x 210.81
      y -496.11
    ]
  ]
  node [
    id 168
    graphics [
      x 244.08
      y -480.98
    ]
  ]
  node [
    id 169
    graphics [
      x 254.37
      y -479.34
    ]
  ]
  node [
    id 170
    graphics [
      x 273.68
      y -477.59
    ]
  ]
  node [
    id 171
    graphics [
      x 306.32
      y -455.39
    ]
  ]
  node [
    id 172
    graphics [
      x 322.85
      y -458.88
    ]
  ]
  node [
    id 173
    graphics [
      x 343.08
      y -441.34
    ]
  ]
  node [
    id 174
    graphics [
      x 365.96
      y -438.46
    ]
  ]
  node [
    id 175
    graphics [
      x 385.35
      y -425.98
    ]
  ]
  node [
    id 176
    graphics [
      x 408.68
      y -410.93
    ]
  ]
  node [
    id 177
    graphics [
      x 429.86
      y -398.27
    ]
  ]
  node [
    id 178
    graphics [
      x 451.8
      y -381.14
    ]
  ]
  node [
    id 179
    graphics [
      x 475.13
      y -366.41
    ]
  ]
  node [
    id 180
    graphics [
      x -489.39
      y -347.13
    ]
  ]
  node [
    id 181
    graphics [
      x -457.83
      y -371.25
    ]
  ]
  node [
    id 182
    graphics [
      x -447.32
      y -374.09
    ]
  ]
  node [
    id 183
    graphics [
      x -420.14
      y -393.45
    ]
  ]
  node [
    id 184
    graphics [
      x -408.53
      y -392.96
    ]
  ]
  node [
    id 185
    graphics [
      x -376.96
      y -413.97
    ]
  ]
  node [
    id 186
    graphics [
      x -356.4
      y -423.71
    ]
  ]
  node [
    id 187
    graphics [
      x -325.59
      y -437.5
    ]
  ]
  node [
    id 188
    graphics [
      x -313.89
      y -439.18
    ]
  ]
  node [
    id 189
    graphics [
      x -286.42
      y -445.82
    ]
  ]
  node [
    id 190
    graphics [
      x -267.38
      y -451.49
    ]
  ]
  node [
    id 191
    graphics [
      x -238.37
      y -463.13
    ]
  ]
  node [
    id 192
    graphics [
      x -220.71
      y -462.84
    ]
  ]
  node [
    id 193
    graphics [
      x -205.73
      y -469.48
    ]
  ]
  node [
    id 194
    graphics [
      x -181.98
      y -469.46
    ]
  ]
  node [
    id 195
    graphics [
      x -160.19
      y -475.85
    ]
  ]
  node [
    id 196
    graphics [
      x -131.12
      y -485.01
    ]
  ]
  node [
    id 197
    graphics [
      x -117.86
      y -477.32
    ]
  ]
  node [
    id 198
    graphics [
      x -91.85
      y -478.73
    ]
  ]
  node [
    id 199
    graphics [
      x -67.27
      y -482.45
    ]
  ]
  node [
    id 200
    graphics [
      x -40.55
      y -493.24
    ]
  ]
  node [
    id 201
    graphics [
      x -28.48
      y -489.31
    ]
  ]
  node [
    id 202
    graphics [
      x 1.46
      y -487.16
    ]
  ]
  node [
    id 203
    graphics [
      x 23.38
      y -493.66
    ]
  ]
  node [
    id 204
    graphics [
      x 38.57
      y -486.83
    ]
  ]
  node [
    id 205
    graphics [
      x 62.37
      y -489.81
    ]
  ]
  node [
    id 206
    graphics [
      x 92.3
      y -493.62
    ]
  ]
  node [
    id 207
    graphics [
      x 107.58
      y -489.86
    ]
  ]
  node [
    id 208
    graphics [
      x 128.86
      y -489.55
    ]
  ]
  node [
    id 209
    graphics [
      x 161.69
      y -469.79
    ]
  ]
  node [
    id 210
    graphics [
      x 183.17
      y -471.71
    ]
  ]
  node [
    id 211
    graphics [
      x 198.19
      y -475.12
    ]
  ]
  node [
    id 212
    graphics [
      x 224.85
      y -460.12
    ]
  ]
  node [
    id 213
    graphics [
      x 243.85
      y -453.05
    ]
  ]
  node [
    id 214
    graphics [
      x 264.23
      y -456.35
    ]
  ]
  node [
    id 215
    graphics [
      x 295.17
      y -437.62
    ]
  ]
  node [
    id 216
    graphics [
      x 313.1
      y -437.56
    ]
  ]
  node [
    id 217
    graphics [
      x 335.15
      y -432.59
    ]
  ]
  node [
    id 218
    graphics [
      x 354.89
      y -422.64
    ]
  ]
  node [
    id 219
    graphics [
      x 385.13
      y -404.48
    ]
  ]
  node [
    id 220
    graphics [
      x 394.02
      y -403.67
    ]
  ]
  node [
    id 221
    graphics [
      x 426.14
      y -386.15
    ]
  ]
  node [
    id 222
    graphics [
      x 443.17
      y -377.12
    ]
  ]
  node [
    id 223
    graphics [
      x 463.1
      y -364.27
    ]
  ]
  node [
    id 224
    graphics [
      x 489.39
      y -347.13
    ]
  ]
  node [
    id 225
    graphics [
      x -502.51
      y -327.84
    ]
  ]
  node [
    id 226
    graphics [
      x -481.74
      y -339.22
    ]
  ]
  node [
    id 227
    graphics [
      x -457.1
      y -356.56
    ]
  ]
  node [
    id 228
    graphics [
      x -432.83
      y -366.23
    ]
  ]
  node [
    id 229
    graphics [
      x -403.46
      y -383.15
    ]
  ]
  node [
    id 230
    graphics [
      x -394.09
      y -382.5
    ]
  ]
  node [
    id 231
    graphics [
      x -363.05
      y -396.97
    ]
  ]
  node [
    id 232
    graphics [
      x -341.67
      y -401.8
    ]
  ]
  node [
    id 233
    graphics [
      x -311.41
      y -422.11
    ]
  ]
  node [
    id 234
    graphics [
      x -294.61
      y -421.92
    ]
  ]
  node [
    id 235
    graphics [
      x -275.68
      y -420.36
    ]
  ]
  node [
    id 236
    graphics [
      x -249.23
      y -429.42
    ]
  ]
  node [
    id 237
    graphics [
      x -234.01
      y -436.46
    ]
  ]
  node [
    id 238
    graphics [
      x -204.31
      y -442.52
    ]
  ]
  node [
    id 239
    graphics [
      x -184.1
      y -454.46
    ]
  ]
  node [
    id 240
    graphics [
      x -153.62
      y -457.12
    ]
  ]
  node [
    id 241
    graphics [
      x -129.74
      y -460.17
    ]
  ]
  node [
    id 242
    graphics [
      x -108.53
      y -451.71
    ]
  ]
  node [
    id 243
    graphics [
      x -94.37
      y -466.37
    ]
  ]
  node [
    id 244
    graphics [
      x -71.37
      y -461.3
    ]
  ]
  node [
    id 245
    graphics [
      x -41.58
      y -464.12
    ]
  ]
  node [
    id 246
    graphics [
      x -25.04
      y -461.31
    ]
  ]
  node [
    id 247
    graphics [
      x -4.7
      y -463.99
    ]
  ]
  node [
    id 248
    graphics [
      x 24.71
      y -456.38
    ]
  ]
  node [
    id 249
    graphics [
      x 41.74
      y -462.8
    ]
  ]
  node [
    id 250
    graphics [
      x 69.45
      y -455.87
    ]
  ]
  node [
    id 251
    graphics [
      x 96.66
      y -457.67
    ]
  ]
  node [
    id 252
    graphics [
      x 115.53
      y -455.02
    ]
  ]
  node [
    id 253
    graphics [
      x 136.4
      y -450.69
    ]
  ]
  node [
    id 254
    graphics [
      x 162.44
      y -452.79
    ]
  ]
  node [
    id 255
    graphics [
      x 188.89
      y -444.74
    ]
  ]
  node [
    id 256
    graphics [
      x 204.88
      y -446.1
    ]
  ]
  node [
    id 257
    graphics [
      x 225.24
      y -438.06
    ]
  ]
  node [
    id 258
    graphics [
      x 258.39
      y -428.85
    ]
  ]
  node [
    id 259
    graphics [
      x 277.7
      y -423.45
    ]
  ]
  node [
    id 260
    graphics [
      x 303.65
      y -419.26
    ]
  ]
  node [
    id 261
    graphics [
      x 318.33
      y -413.9
    ]
  ]
  node [
    id 262
    graphics [
      x 340.13
      y -402.44
    ]
  ]
  node [
    id 263
    graphics [
      x 370.65
      y -390.83
    ]
  ]
  node [
    id 264
    graphics [
      x 385.97
      y -384.56
    ]
  ]
  node [
    id 265
    graphics [
      x 411.0
      y -373.21
    ]
  ]
  node [
    id 266
    graphics [
      x 429.24
      y -372.26
    ]
  ]
  node [
    id 267
    graphics [
      x 459.16
      y -350.37
    ]
  ]
  node [
    id 268
    graphics [
      x 481.82
      y -340.95
    ]
  ]
  node [
    id 269
    graphics [
      x 502.51
      y -327.84
    ]
  ]
  node [
    id 270
    graphics [
      x -514.58
      y -308.56
    ]
  ]
  node [
    id 271
    graphics [
      x -485.1
      y -327.05
    ]
  ]
  node [
    id 272
    graphics [
      x -470.37
      y -331.05
    ]
  ]
  node [
    id 273
    graphics [
      x -441.22
      y -342.16
    ]
  ]
  node [
    id 274
    graphics [
      x -428.48
      y -349.25
    ]
  ]
  node [
    id 275
    graphics [
      x -393.57
      y -368.96
    ]
  ]
  node [
    id 276
    graphics [
      x -377.55
      y -368.88
    ]
  ]
  node [
    id 277
    graphics [
      x -348.14
      y -385.13
    ]
  ]
  node [
    id 278
    graphics [
      x -329.89
      y -382.86
    ]
  ]
  node [
    id 279
    graphics [
      x -307.52
      y -398.43
    ]
  ]
  node [
    id 280
    graphics [
      x -275.02
      y -402.63
    ]
  ]
  node [
    id 281
    graphics [
      x -250.62
      y -413.24
    ]
  ]
  node [
    id 282
    graphics [
      x -231.29
      y -417.78
    ]
  ]
  node [
    id 283
    graphics [
      x -211.55
      y -411.24
    ]
  ]
  node [
    id 284
    graphics [
      x -184.74
      y -422.78
    ]
  ]
  node [
    id 285
    graphics [
      x -158.46
      y -432.1
    ]
  ]
  node [
    id 286
    graphics [
      x -143.03
      y -433.43
    ]
  ]
  node [
    id 287
    graphics [
      x -119.89
      y -431.4
    ]
  ]
  node [
    id 288
    graphics [
      x -91.01
      y -428.15
    ]
  ]
  node [
    id 289
    graphics [
      x -73.73
      y -436.72
    ]
  ]
  node [
    id 290
    graphics [
      x -43.56
      y -436.28
    ]
  ]
  node [
    id 291
    graphics [
      x -20.06
      y -432.15
    ]
  ]
  node [
    id 292
    graphics [
      x -2.79
      y -436.93
    ]
  ]
  node [
    id 293
    graphics [
      x 21.45
      y -441.45
    ]
  ]
  node [
    id 294
    graphics [
      x 53.65
      y -427.86
    ]
  ]
  node [
    id 295
    graphics [
      x 71.6
      y -428.46
    ]
  ]
  node [
    id 296
    graphics [
      x 99.73
      y -427.69
    ]
  ]
  node [
    id 297
    graphics [
      x 118.78
      y -427.46
    ]
  ]
  node [
    id 298
    graphics [
      x 144.5
      y -421.05
    ]
  ]
  node [
    id 299
    graphics [
      x 165.58
      y -427.36
    ]
  ]
  node [
    id 300
    graphics [
      x 184.41
      y -421.47
    ]
  ]
  node [
    id 301
    graphics [
      x 213.11
      y -410.57
    ]
  ]
  node [
    id 302
    graphics [
      x 231.19
      y -417.38
    ]
  ]
  node [
    id 303
    graphics [
      x 252.1
      y -406.51
    ]
  ]
  node [
    id 304
    graphics [
      x 279.22
      y -404.88
    ]
  ]
  node [
    id 305
    graphics [
      x 304.51
      y -403.03
    ]
  ]
  node [
    id 306
    graphics [
      x 322.21
      y -395.17
    ]
  ]
  node [
    id 307
    graphics [
      x 347.65
      y -376.97
    ]
  ]
  node [
    id 308
    graphics [
      x 380.19
      y -373.09
    ]
  ]
  node [
    id 309
    graphics [
      x 401.6
      y -366.39
    ]
  ]
  node [
    id 310
    graphics [
      x 420.85
      y -351.35
    ]
  ]
  node [
    id 311
    graphics [
      x 449.75
      y -343.31
    ]
  ]
  node [
    id 312
    graphics [
      x 460.94
      y -341.73
    ]
  ]
  node [
    id 313
    graphics [
      x 494.42
      y -317.12
    ]
  ]
  node [
    id 314
    graphics [
      x 514.58
      y -308.56
    ]
  ]
  node [
    id 315
    graphics [
      x -525.66
      y -289.27
    ]
  ]
  node [
    id 316
    graphics [
      x -494.03
      y -309.73
    ]
  ]
  node [
    id 317
    graphics [
      x -476.6
      y -315.45
    ]
  ]
  node [
    id 318
    graphics [
      x -458.55
      y -317.94
    ]
  ]
  node [
    id 319
    graphics [
      x -425.08
      y -333.28
    ]
  ]
  node [
    id 320
    graphics [
      x -401.56
      y -347.07
    ]
  ]
  node [
    id 321
    graphics [
      x -380.92
      y -345.24
    ]
  ]
  node [
    id 322
    graphics [
      x -353.92
      y -357.37
    ]
  ]
  node [
    id 323
    graphics [
      x -332.44
      y -362.36
    ]
  ]
  node [
    id 324
    graphics [
      x -315.18
      y -363.67
    ]
  ]
  node [
    id 325
    graphics [
      x -283.11
      y -377.0
    ]
  ]
  node [
    id 326
    graphics [
      x -258.29
      y -384.82
    ]
  ]
  node [
    id 327
    graphics [
      x -243.05
      y -386.19
    ]
  ]
  node [
    id 328
    graphics [
      x -216.19
      y -385.96
    ]
  ]
  node [
    id 329
    graphics [
      x -187.29
      y -398.76
    ]
  ]
  node [
    id 330
    graphics [
      x -164.87
      y -395.04
    ]
  ]
  node [
    id 331
    graphics [
      x -145.56
      y -403.29
    ]
  ]
  node [
    id 332
    graphics [
      x -124.77
      y -402.83
    ]
  ]
  node [
    id 333
    graphics [
      x -99.64
      y -406.65
    ]
  ]
  node [
    id 334
    graphics [
      x -66.14
      y -402.64
    ]
  ]
  node [
    id 335
    graphics [
      x -54.56
      y -407.51
    ]
  ]
  node [
    id 336
    graphics [
      x -23.87
      y -415.52
    ]
  ]
  node [
    id 337
    graphics [
      x -1.73
      y -405.7
    ]
  ]
  node [
    id 338
    graphics [
      x 30.49
      y -407.83
    ]
  ]
  node [
    id 339
    graphics [
      x 53.1
      y -402.2
    ]
  ]
  node [
    id 340
    graphics [
      x 67.07
      y -412.16
    ]
  ]
  node [
    id 341
    graphics [
      x 97.91
      y -408.7
    ]
  ]
  node [
    id 342
    graphics [
      x 115.35
      y -411.81
    ]
  ]
  node [
    id 343
    graphics [
      x 146.71
      y -396.79
    ]
  ]
  node [
    id 344
    graphics [
      x 160.61
      y -400.62
    ]
  ]
  node [
    id 345
    graphics [
      x 187.4
      y -391.27
    ]
  ]
  node [
    id 346
    graphics [
      x 221.46
      y -391.0
    ]
  ]
  node [
    id 347
    graphics [
      x 232.49
      y -395.83
    ]
  ]
  node [
    id 348
    graphics [
      x 257.41
      y -389.26
    ]
  ]
  node [
    id 349
    graphics [
      x 283.45
      y -380.42
    ]
  ]
  node [
    id 350
    graphics [
      x 306.1
      y -379.43
    ]
  ]
  node [
    id 351
    graphics [
      x 330.87
      y -372.9
    ]
  ]
  node [
    id 352
    graphics [
      x 353.6
      y -359.29
    ]
  ]
  node [
    id 353
    graphics [
      x 380.27
      y -345.4
    ]
  ]
  node [
    id 354
    graphics [
      x 409.55
      y -339.18
    ]
  ]
  node [
    id 355
    graphics [
      x 424.35
      y -334.27
    ]
  ]
  node [
    id 356
    graphics [
      x 454.07
      y -325.2
    ]
  ]
  node [
    id 357
    graphics [
      x 475.41
      y -313.35
    ]
  ]
  node [
    id 358
    graphics [
      x 501.44
      y -298.5
    ]
  ]
  node [
    id 359
    graphics [
      x 525.66
      y -289.27
    ]
  ]
  node [
    id 360
    graphics [
      x -535.82
      y -269.99
    ]
  ]
  node [
    id 361
    graphics [
      x -503.73
      y -287.96
    ]
  ]
  node [
    id 362
    graphics [
      x -490.08
      y -288.86
    ]
  ]
  node [
    id 363
    graphics [
      x -456.57
      y -303.83
    ]
  ]
  node [
    id 364
    graphics [
      x -438.59
      y -307.64
    ]
  ]
  node [
    id 365
    graphics [
      x -412.37
      y -318.7
    ]
  ]
  node [
    id 366
    graphics [
      x -391.0
      y -333.11
    ]
  ]
  node [
    id 367
    graphics [
      x -363.39
      y -335.5
    ]
  ]
  node [
    id 368
    graphics [
      x -332.66
      y -347.18
    ]
  ]
  node [
    id 369
    graphics [
      x -318.87
      y -342.55
    ]
  ]
  node [
    id 370
    graphics [
      x -286.87
      y -347.94
    ]
  ]
  node [
    id 371
    graphics [
      x -266.9
      y -364.42
    ]
  ]
  node [
    id 372
    graphics [
      x -243.04
      y -367.97
    ]
  ]
  node [
    id 373
    graphics [
      x -213.28
      y -366.54
    ]
  ]
  node [
    id 374
    graphics [
      x -190.23
      y -365.23
    ]
  ]
  node [
    id 375
    graphics [
      x -176.22
      y -372.61
    ]
  ]
  node [
    id 376
    graphics [
      x -144.82
      y -382.2
    ]
  ]
  node [
    id 377
    graphics [
      x -119.13
      y -377.88
    ]
  ]
  node [
    id 378
    graphics [
      x -101.34
      y -383.75
    ]
  ]
  node [
    id 379
    graphics [
      x -76.7
      y -387.95
    ]
  ]
  node [
    id 380
    graphics [
      x -43.83
      y -381.33
    ]
  ]
  node [
    id 381
    graphics [
      x -21.28
      y -376.63
    ]
  ]
  node [
    id 382
    graphics [
      x 5.06
      y -376.5
    ]
  ]
  node [
    id 383
    graphics [
      x 18.55
      y -375.26
    ]
  ]
  node [
    id 384
    graphics [
      x 41.81
      y -376.37
    ]
  ]
  node [
    id 385
    graphics [
      x 75.48
      y -373.95
    ]
  ]
  node [
    id 386
    graphics [
      x 95.9
      y -371.83
    ]
  ]
  node [
    id 387
    graphics [
      x 128.79
      y -369.15
    ]
  ]
  node [
    id 388
    graphics [
      x 143.75
      y -373.41
    ]
  ]
  node [
    id 389
    graphics [
      x 173.06
      y -366.07
    ]
  ]
  node [
    id 390
    graphics [
      x 188.3
      y -364.13
    ]
  ]
  node [
    id 391
    graphics [
      x 216.79
      y -367.19
    ]
  ]
  node [
    id 392
    graphics [
      x 244.59
      y -365.5
    ]
  ]
  node [
    id 393
    graphics [
      x 262.24
      y -354.33
    ]
  ]
  node [
    id 394
    graphics [
      x 297.89
      y -349.08
    ]
  ]
  node [
    id 395
    graphics [
      x 308.31
      y -354.32
    ]
  ]
  node [
    id 396
    graphics [
      x 342.9
      y -343.57
    ]
  ]
  node [
    id 397
    graphics [
      x 368.92
      y -338.24
    ]
  ]
  node [
    id 398
    graphics [
      x 393.96
      y -322.26
    ]
  ]
  node [
    id 399
    graphics [
      x 412.0
      y -318.38
    ]
  ]
  node [
    id 400
    graphics [
      x 430.63
      y -316.1
    ]
  ]
  node [
    id 401
    graphics [
      x 467.31
      y -302.48
    ]
  ]
  node [
    id 402
    graphics [
      x 489.42
      y -289.73
    ]
  ]
  node [
    id 403
    graphics [
      x 514.24
      y -277.74
    ]
  ]
  node [
    id 404
    graphics [
      x 535.82
      y -269.99
    ]
  ]
  node [
    id 405
    graphics [
      x -545.11
      y -250.7
    ]
  ]
  node [
    id 406
    graphics [
      x -518.34
      y -261.99
    ]
  ]
  node [
    id 407
    graphics [
      x -493.06
      y -277.2
    ]
  ]
  node [
    id 408
    graphics [
      x -466.93
      y -283.69
    ]
  ]
  node [
    id 409
    graphics [
      x -438.88
      y -295.72
    ]
  ]
  node [
    id 410
    graphics [
      x -427.21
      y -296.69
    ]
  ]
  node [
    id 411
    graphics [
      x -397.12
      y -299.22
    ]
  ]
  node [
    id 412
    graphics [
      x -368.55
      y -315.57
    ]
  ]
  node [
    id 413
    graphics [
      x -354.48
      y -312.5
    ]
  ]
  node [
    id 414
    graphics [
      x -320.33
      y -328.67
    ]
  ]
  node [
    id 415
    graphics [
      x -304.99
      y -323.25
    ]
  ]
  node [
    id 416
    graphics [
      x -277.84
      y -336.28
    ]
  ]
  node [
    id 417
    graphics [
      x -240.68
      y -335.81
    ]
  ]
  node [
    id 418
    graphics [
      x -222.3
      y -339.29
    ]
  ]
  node [
    id 419
    graphics [
      x -199.0
      y -348.87
    ]
  ]
  node [
    id 420
    graphics [
      x -172.68
      y -348.99
    ]
  ]
  node [
    id 421
    graphics [
      x -152.12
      y -348.09
    ]
  ]
  node [
    id 422
    graphics [
      x -128.25
      y -356.56
    ]
  ]
  node [
    id 423
    graphics [
      x -93.72
      y -349.83
    ]
  ]
  node [
    id 424
    graphics [
      x -69.47
      y -360.06
    ]
  ]
  node [
    id 425
    graphics [
      x -52.73
      y -356.25
    ]
  ]
  node [
    id 426
    graphics [
      x -17.83
      y -350.98
    ]
  ]
  node [
    id 427
    graphics [
      x -4.25
      y -354.29
    ]
  ]
  node [
    id 428
    graphics [
      x 29.55
      y -355.72
    ]
  ]
  node [
    id 429
    graphics [
      x 53.18
      y -346.16
    ]
  ]
  node [
    id 430
    graphics [
      x 78.73
      y -349.42
    ]
  ]
  node [
    id 431
    graphics [
      x 96.3
      y -355.1
    ]
  ]
  node [
    id 432
    graphics [
      x 130.59
      y -356.83
    ]
  ]
  node [
    id 433
    graphics [
      x 156.03
      y -341.41
    ]
  ]
  node [
    id 434
    graphics [
      x 174.19
      y -351.18
    ]
  ]
  node [
    id 435
    graphics [
      x 192.54
      y -345.94
    ]
  ]
  node [
    id 436
    graphics [
      x 225.73
      y -337.64
    ]
  ]
  node [
    id 437
    graphics [
      x 244.63
      y -331.32
    ]
  ]
  node [
    id 438
    graphics [
      x 267.98
      y -325.54
    ]
  ]
  node [
    id 439
    graphics [
      x 303.14
      y -321.9
    ]
  ]
  node [
    id 440
    graphics [
      x 326.56
      y -316.2
    ]
  ]
  node [
    id 441
    graphics [
      x 343.5
      y -319.18
    ]
  ]
  node [
    id 442
    graphics [
      x 367.14
      y -311.2
    ]
  ]
  node [
    id 443
    graphics [
      x 405.03
      y -297.25
    ]
  ]
  node [
    id 444
    graphics [
      x 420.67
      y -294.7
    ]
  ]
  node [
    id 445
    graphics [
      x 443.45
      y -292.11
    ]
  ]
  node [
    id 446
    graphics [
      x 461.86
      y -289.02
    ]
  ]
  node [
    id 447
    graphics [
      x 490.42
      y -270.16
    ]
  ]
  node [
    id 448
    graphics [
      x 525.07
      y -255.91
    ]
  ]
  node [
    id 449
    graphics [
      x 545.11
      y -250.7
    ]
  ]
  node [
    id 450
    graphics [
      x -553.58
      y -231.42
    ]
  ]
  node [
    id 451
    graphics [
      x -535.88
      y -237.22
    ]
  ]
  node [
    id 452
    graphics [
      x -502.61
      y -251.38
    ]
  ]
  node [
    id 453
    graphics [
      x -471.98
      y -264.99
    ]
  ]
  node [
    id 454
    graphics [
      x -458.04
      y -263.56
    ]
  ]
  node [
    id 455
    graphics [
      x -426.85
      y -268.32
    ]
  ]
  node [
    id 456
    graphics [
      x -407.85
      y -280.34
    ]
  ]
  node [
    id 457
    graphics [
      x -379.24
      y -287.99
    ]
  ]
  node [
    id 458
    graphics [
      x -350.82
      y -290.05
    ]
  ]
  node [
    id 459
    graphics [
      x -333.41
      y -300.32
    ]
  ]
  node [
    id 460
    graphics [
      x -298.08
      y -305.93
    ]
  ]
  node [
    id 461
    graphics [
      x -282.97
      y -300.26
    ]
  ]
  node [
    id 462
    graphics [
      x -253.02
      y -316.58
    ]
  ]
  node [
    id 463
    graphics [
      x -225.01
      y -318.6
    ]
  ]
  node [
    id 464
    graphics [
      x -202.71
      y -323.01
    ]
  ]
  node [
    id 465
    graphics [
      x -180.01
      y -313.72
    ]
  ]
  node [
    id 466
    graphics [
      x -144.93
      y -314.69
    ]
  ]
  node [
    id 467
    graphics [
      x -120.74
      y -324.65
    ]
  ]
  node [
    id 468
    graphics [
      x -100.95
      y -330.41
    ]
  ]
  node [
    id 469
    graphics [
      x -82.23
      y -326.99
    ]
  ]
  node [
    id 470
    graphics [
      x -55.91
      y -319.25
    ]
  ]
  node [
    id 471
    graphics [
      x -24.75
      y -331.71
    ]
  ]
  node [
    id 472
    graphics [
      x -5.7
      y -321.14
    ]
  ]
  node [
    id 473
    graphics [
      x 22.45
      y -322.49
    ]
  ]
  node [
    id 474
    graphics [
      x 48.84
      y -326.63
    ]
  ]
  node [
    id 475
    graphics [
      x 80.54
      y -333.44
    ]
  ]
  node [
    id 476
    graphics [
      x 95.1
      y -317.34
    ]
  ]
  node [
    id 477
    graphics [
      x 130.27
      y -330.42
    ]
  ]
  node [
    id 478
    graphics [
      x 154.92
      y -318.96
    ]
  ]
  node [
    id 479
    graphics [
      x 170.97
      y -325.78
    ]
  ]
  node [
    id 480
    graphics [
      x 197.6
      y -324.16
    ]
  ]
  node [
    id 481
    graphics [
      x 225.1
      y -315.81
    ]
  ]
  node [
    id 482
    graphics [
      x 247.2
      y -303.56
    ]
  ]
  node [
    id 483
    graphics [
      x 273.2
      y -309.77
    ]
  ]
  node [
    id 484
    graphics [
      x 295.37
      y -306.49
    ]
  ]
  node [
    id 485
    graphics [
      x 332.99
      y -291.98
    ]
  ]
  node [
    id 486
    graphics [
      x 352.77
      y -293.4
    ]
  ]
  node [
    id 487
    graphics [
      x 372.54
      y -287.78
    ]
  ]
  node [
    id 488
    graphics [
      x 409.94
      y -272.97
    ]
  ]
  node [
    id 489
    graphics [
      x 433.32
      y -269.98
    ]
  ]
  node [
    id 490
    graphics [
      x 448.26
      y -264.52
    ]
  ]
  node [
    id 491
    graphics [
      x 485.03
      y -253.19
    ]
  ]
  node [
    id 492
    graphics [
      x 501.43
      y -254.7
    ]
  ]
  node [
    id 493
    graphics [
      x 529.32
      y -243.44
    ]
  ]
  node [
    id 494
    graphics [
      x 553.58
      y -231.42
    ]
  ]
  node [
    id 495
    graphics [
      x -561.25
      y -212.13
    ]
  ]
  node [
    id 496
    graphics [
      x -535.8
      y -222.18
    ]
  ]
  node [
    id 497
    graphics [
      x -511.67
      y -229.55
    ]
  ]
  node [
    id 498
    graphics [
      x -482.63
      y -233.17
    ]
  ]
  node [
    id 499
    graphics [
      x -463.48
      y -248.59
    ]
  ]
  node [
    id 500
    graphics [
      x -434.26
      y -244.72
    ]
  ]
  node [
    id 501
    graphics [
      x -401.8
      y -259.59
    ]
  ]
  node [
    id 502
    graphics [
      x -384.12
      y -258.23
    ]
  ]
  node [
    id 503
    graphics [
      x -359.15
      y -269.55
    ]
  ]
  node [
    id 504
    graphics [
      x -329.59
      y -268.83
    ]
  ]
  node [
    id 505
    graphics [
      x -298.21
      y -280.35
    ]
  ]
  node [
    id 506
    graphics [
      x -284.47
      y -283.88
    ]
  ]
  node [
    id 507
    graphics [
      x -256.06
      y -284.19
    ]
  ]
  node [
    id 508
    graphics [
      x -232.85
      y -289.22
    ]
  ]
  node [
    id 509
    graphics [
      x -198.85
      y -289.66
    ]
  ]
  node [
    id 510
    graphics [
      x -179.0
      y -299.15
    ]
  ]
  node [
    id 511
    graphics [
      x -158.52
      y -299.75
    ]
  ]
  node [
    id 512
    graphics [
      x -127.09
      y -302.5
    ]
  ]
  node [
    id 513
    graphics [
      x -107.89
      y -297.42
    ]
  ]
  node [
    id 514
    graphics [
      x -79.1
      y -292.5
    ]
  ]
  node [
    id 515
    graphics [
      x -44.84
      y -298.93
    ]
  ]
  node [
    id 516
    graphics [
      x -28.15
      y -302.49
    ]
  ]
  node [
    id 517
    graphics [
      x -2.16
      y -307.36
    ]
  ]
  node [
    id 518
    graphics [
      x 28.96
      y -303.56
    ]
  ]
  node [
    id 519
    graphics [
      x 57.77
      y -302.31
    ]
  ]
  node [
    id 520
    graphics [
      x 72.31
      y -304.46
    ]
  ]
  node [
    id 521
    graphics [
      x 108.6
      y -301.71
    ]
  ]
  node [
    id 522
    graphics [
      x 121.03
      y -302.28
    ]
  ]
  node [
    id 523
    graphics [
      x 154.34
      y -293.93
    ]
  ]
  node [
    id 524
    graphics [
      x 173.23
      y -287.67
    ]
  ]
  node [
    id 525
    graphics [
      x 202.39
      y -282.39
    ]
  ]
  node [
    id 526
    graphics [
      x 234.34
      y -289.09
    ]
  ]
  node [
    id 527
    graphics [
      x 252.53
      y -286.02
    ]
  ]
  node [
    id 528
    graphics [
      x 279.51
      y -284.2
    ]
  ]
  node [
    id 529
    graphics [
      x 298.89
      y -282.02
    ]
  ]
  node [
    id 530
    graphics [
      x 328.2
      y -279.23
    ]
  ]
  node [
    id 531
    graphics [
      x 352.97
      y -265.71
    ]
  ]
  node [
    id 532
    graphics [
      x 377.33
      y -265.34
    ]
  ]
  node [
    id 533
    graphics [
      x 402.64
      y -261.45
    ]
  ]
  node [
    id 534
    graphics [
      x 428.69
      y -250.57
    ]
  ]
  node [
    id 535
    graphics [
      x 457.18
      y -248.82
    ]
  ]
  node [
    id 536
    graphics [
      x 478.16
      y -239.67
    ]
  ]
  node [
    id 537
    graphics [
      x 506.04
      y -226.63
    ]
  ]
  node [
    id 538
    graphics [
      x 538.33
      y -224.93
    ]
  ]
  node [
    id 539
    graphics [
      x 561.25
      y -212.13
    ]
  ]
  node [
    id 540
    graphics [
      x -568.16
      y -192.85
    ]
  ]
  node [
    id 541
    graphics [
      x -542.81
      y -202.73
    ]
  ]
  node [
    id 542
    graphics [
      x -512.65
      y -210.99
    ]
  ]
  node [
    id 543
    graphics [
      x -493.54
      y -219.73
    ]
  ]
  node [
    id 544
    graphics [
      x -466.29
      y -217.58
    ]
  ]
  node [
    id 545
    graphics [
      x -437.58
      y -224.19
    ]
  ]
  node [
    id 546
    graphics [
      x -414.29
      y -238.93
    ]
  ]
  node [
    id 547
    graphics [
      x -384.12
      y -244.44
    ]
  ]
  node [
    id 548
    graphics [
      x -361.1
      y -241.43
    ]
  ]
  node [
    id 549
    graphics [
      x -330.82
      y -246.97
    ]
  ]
  node [
    id 550
    graphics [
      x -315.63
      y -247.85
    ]
  ]
  node [
    id 551
    graphics [
      x -277.73
      y -253.26
    ]
  ]
  node [
    id 552
    graphics [
      x -264.74
      y -263.14
    ]
  ]
  node [
    id 553
    graphics [
      x -229.4
      y -254.32
    ]
  ]
  node [
    id 554
    graphics [
      x -209.12
      y -263.93
    ]
  ]
  node [
    id 555
    graphics [
      x -176.91
      y -270.6
    ]
  ]
  node [
    id 556
    graphics [
      x -148.78
      y -268.02
    ]
  ]
  node [
    id 557
    graphics [
      x -134.52
      y -276.25
    ]
  ]
  node [
    id 558
    graphics [
      x -108.41
      y -278.23
    ]
  ]
  node [
    id 559
    graphics [
      x -76.73
      y -270.98
    ]
  ]
  node [
    id 560
    graphics [
      x -55.16
      y -272.28
    ]
  ]
  node [
    id 561
    graphics [
      x -26.56
      y -267.25
    ]
  ]
  node [
    id 562
    graphics [
      x -4.76
      y -276.48
    ]
  ]
  node [
    id 563
    graphics [
      x 33.14
      y -279.05
    ]
  ]
  node [
    id 564
    graphics [
      x 43.94
      y -273.05
    ]
  ]
  node [
    id 565
    graphics [
      x 82.01
      y -264.36
    ]
  ]
  node [
    id 566
    graphics [
      x 96.65
      y -276.69
    ]
  ]
  node [
    id 567
    graphics [
      x 128.16
      y -275.58
    ]
  ]
  node [
    id 568
    graphics [
      x 158.89
      y -273.98
    ]
  ]
  node [
    id 569
    graphics [
      x 176.91
      y -267.72
    ]
  ]
  node [
    id 570
    graphics [
      x 206.7
      y -256.26
    ]
  ]
  node [
    id 571
    graphics [
      x 231.26
      y -258.97
    ]
  ]
  node [
    id 572
    graphics [
      x 260.46
      y -257.96
    ]
  ]
  node [
    id 573
    graphics [
      x 277.89
      y -260.68
    ]
  ]
  node [
    id 574
    graphics [
      x 307.68
      y -258.98
    ]
  ]
  node [
    id 575
    graphics [
      x 342.06
      y -240.95
    ]
  ]
  node [
    id 576
    graphics [
      x 367.22
      y -237.92
    ]
  ]
  node [
    id 577
    graphics [
      x 385.52
      y -237.71
    ]
  ]
  node [
    id 578
    graphics [
      x 412.89
      y -234.14
    ]
  ]
  node [
    id 579
    graphics [
      x 445.12
      y -232.47
    ]
  ]
  node [
    id 580
    graphics [
      x 461.13
      y -221.76
    ]
  ]
  node [
    id 581
    graphics [
      x 483.4
      y -218.43
    ]
  ]
  node [
    id 582
    graphics [
      x 517.74
      y -206.1
    ]
  ]
  node [
    id 583
    graphics [
      x 548.17
      y -198.81
    ]
  ]
  node [
    id 584
    graphics [
      x 568.16
      y -192.85
    ]
  ]
  node [
    id 585
    graphics [
      x -574.35
      y -173.56
    ]
  ]
  node [
    id 586
    graphics [
      x -554.02
      y -177.17
    ]
  ]
  node [
    id 587
    graphics [
      x -515.87
      y -184.52
    ]
  ]
  node [
    id 588
    graphics [
      x -490.37
      y -201.09
    ]
  ]
  node [
    id 589
    graphics [
      x -472.04
      y -199.73
    ]
  ]
  node [
    id 590
    graphics [
      x -450.05
      y -203.59
    ]
  ]
  node [
    id 591
    graphics [
      x -414.47
      y -211.98
    ]
  ]
  node [
    id 592
    graphics [
      x -393.01
      y -210.27
    ]
  ]
  node [
    id 593
    graphics [
      x -372.18
      y -212.86
    ]
  ]
  node [
    id 594
    graphics [
      x -344.62
      y -224.84
    ]
  ]
  node [
    id 595
    graphics [
      x -307.72
      y -231.39
    ]
  ]
  node [
    id 596
    graphics [
      x -286.23
      y -231.83
    ]
  ]
  node [
    id 597
    graphics [
      x -268.0
      y -234.26
    ]
  ]
  node [
    id 598
    graphics [
      x -234.81
      y -228.5
    ]
  ]
  node [
    id 599
    graphics [
      x -205.49
      y -235.28
    ]
  ]
  node [
    id 600
    graphics [
      x -184.17
      y -236.29
    ]
  ]
  node [
    id 601
    graphics [
      x -149.33
      y -243.95
    ]
  ]
  node [
    id 602
    graphics [
      x -130.1
      y -243.1
    ]
  ]
  node [
    id 603
    graphics [
      x -97.13
      y -238.7
    ]
  ]
  node [
    id 604
    graphics [
      x -80.03
      y -240.89
    ]
  ]
  node [
    id 605
    graphics [
      x -45.66
      y -240.02
    ]
  ]
  node [
    id 606
    graphics [
      x -24.86
      y -249.23
    ]
  ]
  node [
    id 607
    graphics [
      x 7.03
      y -249.92
    ]
  ]
  node [
    id 608
    graphics [
      x 22.25
      y -240.64
    ]
  ]
  node [
    id 609
    graphics [
      x 54.5
      y -245.39
    ]
  ]
  node [
    id 610
    graphics [
      x 81.39
      y -241.54
    ]
  ]
  node [
    id 611
    graphics [
      x 103.91
      y -242.41
    ]
  ]
  node [
    id 612
    graphics [
      x 131.19
      y -240.34
    ]
  ]
  node [
    id 613
    graphics [
      x 157.29
      y -236.18
    ]
  ]
  node [
    id 614
    graphics [
      x 177.92
      y -233.1
    ]
  ]
  node [
    id 615
    graphics [
      x 216.88
      y -230.46
    ]
  ]
  node [
    id 616
    graphics [
      x 242.34
      y -227.01
    ]
  ]
  node [
    id 617
    graphics [
      x 267.03
      y -230.16
    ]
  ]
  node [
    id 618
    graphics [
      x 282.85
      y -237.05
    ]
  ]
  node [
    id 619
    graphics [
      x 320.35
      y -219.87
    ]
  ]
  node [
    id 620
    graphics [
      x 336.88
      y -219.51
    ]
  ]
  node [
    id 621
    graphics [
      x 371.69
      y -212.2
    ]
  ]
  node [
    id 622
    graphics [
      x 399.68
      y -209.66
    ]
  ]
  node [
    id 623
    graphics [
      x 423.94
      y -207.92
    ]
  ]
  node [
    id 624
    graphics [
      x 449.16
      y -202.46
    ]
  ]
  node [
    id 625
    graphics [
      x 478.83
      y -192.42
    ]
  ]
  node [
    id 626
    graphics [
      x 492.0
      y -198.65
    ]
  ]
  node [
    id 627
    graphics [
      x 524.42
      y -191.28
    ]
  ]
  node [
    id 628
    graphics [
      x 545.8
      y -179.62
    ]
  ]
  node [
    id 629
    graphics [
      x 574.35
      y -173.56
    ]
  ]
  node [
    id 630
    graphics [
      x -579.83
      y -154.28
    ]
  ]
  node [
    id 631
    graphics [
      x -552.52
      y -159.28
    ]
  ]
  node [
    id 632
    graphics [
      x -524.15
      y -165.27
    ]
  ]
  node [
    id 633
    graphics [
      x -499.5
      y -178.5
    ]
  ]
  node [
    id 634
    graphics [
      x -473.64
      y -178.38
    ]
  ]
  node [
    id 635
    graphics [
      x -451.15
      y -183.07
    ]
  ]
  node [
    id 636
    graphics [
      x -418.31
      y -185.53
    ]
  ]
  node [
    id 637
    graphics [
      x -397.49
      y -183.97
    ]
  ]
  node [
    id 638
    graphics [
      x -370.09
      y -195.74
    ]
  ]
  node [
    id 639
    graphics [
      x -345.15
      y -191.02
    ]
  ]
  node [
    id 640
    graphics [
      x -316.8
      y -199.63
    ]
  ]
  node [
    id 641
    graphics [
      x -287.61
      y -209.1
    ]
  ]
  node [
    id 642
    graphics [
      x -270.01
      y -213.4
    ]
  ]
  node [
    id 643
    graphics [
      x -239.07
      y -215.06
    ]
  ]
  node [
    id 644
    graphics [
      x -218.6
      y -209.24
    ]
  ]
  node [
    id 645
    graphics [
      x -178.85
      y -218.9
    ]
  ]
  node [
    id 646
    graphics [
      x -162.01
      y -212.23
    ]
  ]
  node [
    id 647
    graphics [
      x -126.05
      y -213.47
    ]
  ]
  node [
    id 648
    graphics [
      x -111.14
      y -224.21
    ]
  ]
  node [
    id 649
    graphics [
      x -80.5
      y -220.41
    ]
  ]
  node [
    id 650
    graphics [
      x -45.89
      y -214.78
    ]
  ]
  node [
    id 651
    graphics [
      x -23.57
      y -214.52
    ]
  ]
  node [
    id 652
    graphics [
      x 2.39
      y -223.61
    ]
  ]
  node [
    id 653
    graphics [
      x 31.04
      y -221.02
    ]
  ]
  node [
    id 654
    graphics [
      x 51.23
      y -215.99
    ]
  ]
  node [
    id 655
    graphics [
      x 86.58
      y -216.72
    ]
  ]
  node [
    id 656
    graphics [
      x 103.23
      y -215.49
    ]
  ]
  node [
    id 657
    graphics [
      x 134.01
      y -217.78
    ]
  ]
  node [
    id 658
    graphics [
      x 153.25
      y -221.08
    ]
  ]
  node [
    id 659
    graphics [
      x 179.22
      y -213.75
    ]
  ]
  node [
    id 660
    graphics [
      x 213.08
      y -204.53
    ]
  ]
  node [
    id 661
    graphics [
      x 231.38
      y -202.44
    ]
  ]
  node [
    id 662
    graphics [
      x 270.5
      y -211.91
    ]
  ]
  node [
    id 663
    graphics [
      x 285.24
      y -197.35
    ]
  ]
  node [
    id 664
    graphics [
      x 322.41
      y -203.56
    ]
  ]
  node [
    id 665
    graphics [
      x 340.3
      y -194.54
    ]
  ]
  node [
    id 666
    graphics [
      x 370.36
      y -188.26
    ]
  ]
  node [
    id 667
    graphics [
      x 390.13
      y -187.9
    ]
  ]
  node [
    id 668
    graphics [
      x 419.03
      y -190.77
    ]
  ]
  node [
    id 669
    graphics [
      x 451.25
      y -182.57
    ]
  ]
  node [
    id 670
    graphics [
      x 478.3
      y -173.64
    ]
  ]
  node [
    id 671
    graphics [
      x 494.54
      y -172.81
    ]
  ]
  node [
    id 672
    graphics [
      x 521.53
      y -173.81
    ]
  ]
  node [
    id 673
    graphics [
      x 550.32
      y -156.37
    ]
  ]
  node [
    id 674
    graphics [
      x 579.83
      y -154.28
    ]
  ]
  node [
    id 675
    graphics [
      x -584.62
      y -134.99
    ]
  ]
  node [
    id 676
    graphics [
      x -561.82
      y -137.55
    ]
  ]
  node [
    id 677
    graphics [
      x -538.91
      y -139.79
    ]
  ]
  node [
    id 678
    graphics [
      x -505.15
      y -145.38
    ]
  ]
  node [
    id 679
    graphics [
      x -477.62
      y -161.23
    ]
  ]
  node [
    id 680
    graphics [
      x -452.31
      y -166.21
    ]
  ]
  node [
    id 681
    graphics [
      x -432.0
      y -156.27
    ]
  ]
  node [
    id 682
    graphics [
      x -398.03
      y -171.19
    ]
  ]
  node [
    id 683
    graphics [
      x -368.4
      y -171.07
    ]
  ]
  node [
    id 684
    graphics [
      x -348.15
      y -176.21
    ]
  ]
  node [
    id 685
    graphics [
      x -318.55
      y -178.31
    ]
  ]
  node [
    id 686
    graphics [
      x -288.86
      y -179.02
    ]
  ]
  node [
    id 687
    graphics [
      x -259.94
      y -184.65
    ]
  ]
  node [
    id 688
    graphics [
      x -245.26
      y -189.82
    ]
  ]
  node [
    id 689
    graphics [
      x -217.35
      y -190.64
    ]
  ]
  node [
    id 690
    graphics [
      x -192.63
      y -178.37
    ]
  ]
  node [
    id 691
    graphics [
      x -159.38
      y -191.6
    ]
  ]
  node [
    id 692
    graphics [
      x -135.03
      y -181.32
    ]
  ]
  node [
    id 693
    graphics [
      x -114.04
      y -191.94
    ]
  ]
  node [
    id 694
    graphics [
      x -80.99
      y -190.56
    ]
  ]
  node [
    id 695
    graphics [
      x -60.37
      y -194.26
    ]
  ]
  node [
    id 696
    graphics [
      x -18.65
      y -186.33
    ]
  ]
  node [
    id 697
    graphics [
      x -5.6
      y -188.14
    ]
  ]
  node [
    id 698
    graphics [
      x 18.91
      y -198.92
    ]
  ]
  node [
    id 699
    graphics [
      x 47.66
      y -186.11
    ]
  ]
  node [
    id 700
    graphics [
      x 81.32
      y -191.77
    ]
  ]
  node [
    id 701
    graphics [
      x 112.15
      y -191.59
    ]
  ]
  node [
    id 702
    graphics [
      x 131.85
      y -195.36
    ]
  ]
  node [
    id 703
    graphics [
      x 158.31
      y -189.7
    ]
  ]
  node [
    id 704
    graphics [
      x 181.51
      y -188.62
    ]
  ]
  node [
    id 705
    graphics [
      x 205.02
      y -189.59
    ]
  ]
  node [
    id 706
    graphics [
      x 244.28
      y -178.5
    ]
  ]
  node [
    id 707
    graphics [
      x 262.37
      y -188.57
    ]
  ]
  node [
    id 708
    graphics [
      x 299.91
      y -175.71
    ]
  ]
  node [
    id 709
    graphics [
      x 313.47
      y -181.94
    ]
  ]
  node [
    id 710
    graphics [
      x 345.48
      y -171.14
    ]
  ]
  node [
    id 711
    graphics [
      x 368.09
      y -172.1
    ]
  ]
  node [
    id 712
    graphics [
      x 405.83
      y -163.58
    ]
  ]
  node [
    id 713
    graphics [
      x 417.78
      y -169.35
    ]
  ]
  node [
    id 714
    graphics [
      x 446.84
      y -164.54
    ]
  ]
  node [
    id 715
    graphics [
      x 471.95
      y -158.14
    ]
  ]
  node [
    id 716
    graphics [
      x 508.69
      y -149.53
    ]
  ]
  node [
    id 717
    graphics [
      x 535.22
      y -142.18
    ]
  ]
  node [
    id 718
    graphics [
      x 551.31
      y -136.63
    ]
  ]
  node [
    id 719
    graphics [
      x 584.62
      y -134.99
    ]
  ]
  node [
    id 720
    graphics [
      x -588.74
      y -115.71
    ]
  ]
  node [
    id 721
    graphics [
      x -559.79
      y -117.23
    ]
  ]
  node [
    id 722
    graphics [
      x -537.75
      y -130.55
    ]
  ]
  node [
    id 723
    graphics [
      x -509.05
      y -124.12
    ]
  ]
  node [
    id 724
    graphics [
      x -477.62
      y -137.12
    ]
  ]
  node [
    id 725
    graphics [
      x -452.54
      y -132.98
    ]
  ]
  node [
    id 726
    graphics [
      x -431.8
      y -142.04
    ]
  ]
  node [
    id 727
    graphics [
      x -405.5
      y -140.27
    ]
  ]
  node [
    id 728
    graphics [
      x -376.22
      y -151.46
    ]
  ]
  node [
    id 729
    graphics [
      x -344.42
      y -150.16
    ]
  ]
  node [
    id 730
    graphics [
      x -319.05
      y -152.04
    ]
  ]
  node [
    id 731
    graphics [
      x -288.56
      y -155.58
    ]
  ]
  node [
    id 732
    graphics [
      x -267.68
      y -147.57
    ]
  ]
  node [
    id 733
    graphics [
      x -233.51
      y -164.68
    ]
  ]
  node [
    id 734
    graphics [
      x -216.84
      y -162.42
    ]
  ]
  node [
    id 735
    graphics [
      x -185.95
      y -162.34
    ]
  ]
  node [
    id 736
    graphics [
      x -168.43
      y -160.05
    ]
  ]
  node [
    id 737
    graphics [
      x -130.47
      y -164.87
    ]
  ]
  node [
    id 738
    graphics [
      x -110.57
      y -163.71
    ]
  ]
  node [
    id 739
    graphics [
      x -83.87
      y -170.01
    ]
  ]
  node [
    id 740
    graphics [
      x -54.51
      y -164.67
    ]
  ]
  node [
    id 741
    graphics [
      x -33.92
      y -160.77
    ]
  ]
  node [
    id 742
    graphics [
      x 5.62
      y -168.63
    ]
  ]
  node [
    id 743
    graphics [
      x 30.87
      y -159.31
    ]
  ]
  node [
    id 744
    graphics [
      x 53.89
      y -162.96
    ]
  ]
  node [
    id 745
    graphics [
      x 75.68
      y -163.92
    ]
  ]
  node [
    id 746
    graphics [
      x 113.42
      y -158.25
    ]
  ]
  node [
    id 747
    graphics [
      x 141.25
      y -161.22
    ]
  ]
  node [
    id 748
    graphics [
      x 155.35
      y -168.25
    ]
  ]
  node [
    id 749
    graphics [
      x 184.01
      y -164.14
    ]
  ]
  node [
    id 750
    graphics [
      x 220.15
      y -150.49
    ]
  ]
  node [
    id 751
    graphics [
      x 248.5
      y -161.15
    ]
  ]
  node [
    id 752
    graphics [
      x 266.09
      y -159.51
    ]
  ]
  node [
    id 753
    graphics [
      x 299.48
      y -147.36
    ]
  ]
  node [
    id 754
    graphics [
      x 314.63
      y -150.67
    ]
  ]
  node [
    id 755
    graphics [
      x 348.3
      y -154.58
    ]
  ]
  node [
    id 756
    graphics [
      x 369.4
      y -151.94
    ]
  ]
  node [
    id 757
    graphics [
      x 406.39
      y -143.41
    ]
  ]
  node [
    id 758
    graphics [
      x 423.34
      y -145.2
    ]
  ]
  node [
    id 759
    graphics [
      x 450.5
      y -138.09
    ]
  ]
  node [
    id 760
    graphics [
      x 485.88
      y -127.0
    ]
  ]
  node [
    id 761
    graphics [
      x 510.54
      y -126.56
    ]
  ]
  node [
    id 762
    graphics [
      x 528.94
      y -127.58
    ]
  ]
  node [
    id 763
    graphics [
      x 567.59
      y -120.62
    ]
  ]
  node [
    id 764
    graphics [
      x 588.74
      y -115.71
    ]
  ]
  node [
    id 765
    graphics [
      x -592.2
      y -96.42
    ]
  ]
  node [
    id 766
    graphics [
      x -568.31
      y -102.0
    ]
  ]
  node [
    id 767
    graphics [
      x -536.46
      y -109.47
    ]
  ]
  node [
    id 768
    graphics [
      x -509.66
      y -108.57
    ]
  ]
  node [
    id 769
    graphics [
      x -485.35
      y -106.27
    ]
  ]
  node [
    id 770
    graphics [
      x -461.97
      y -117.03
    ]
  ]
  node [
    id 771
    graphics [
      x -423.21
      y -113.44
    ]
  ]
  node [
    id 772
    graphics [
      x -408.48
      y -125.97
    ]
  ]
  node [
    id 773
    graphics [
      x -371.44
      y -123.34
    ]
  ]
  node [
    id 774
    graphics [
      x -355.55
      y -121.57
    ]
  ]
  node [
    id 775
    graphics [
      x -322.68
      y -118.87
    ]
  ]
  node [
    id 776
    graphics [
      x -300.8
      y -120.31
    ]
  ]
  node [
    id 777
    graphics [
      x -261.17
      y -132.69
    ]
  ]
  node [
    id 778
    graphics [
      x -248.89
      y -132.62
    ]
  ]
  node [
    id 779
    graphics [
      x -217.0
      y -138.68
    ]
  ]
  node [
    id 780
    graphics [
      x -181.54
      y -134.36
    ]
  ]
  node [
    id 781
    graphics [
      x -166.02
      y -140.63
    ]
  ]
  node [
    id 782
    graphics [
      x -128.41
      y -134.66
    ]
  ]
  node [
    id 783
    graphics [
      x -111.34
      y -142.84
    ]
  ]
  node [
    id 784
    graphics [
      x -84.15
      y -137.94
    ]
  ]
  node [
    id 785
    graphics [
      x -50.33
      y -134.14
    ]
  ]
  node [
    id 786
    graphics [
      x -25.62
      y -139.68
    ]
  ]
  node [
    id 787
    graphics [
      x -4.59
      y -135.98
    ]
  ]
  node [
    id 788
    graphics [
      x 33.42
      y -136.71
    ]
  ]
  node [
    id 789
    graphics [
      x 57.19
      y -142.57
    ]
  ]
  node [
    id 790
    graphics [
      x 83.54
      y -142.23
    ]
  ]
  node [
    id 791
    graphics [
      x 103.16
      y -143.18
    ]
  ]
  node [
    id 792
    graphics [
      x 126.76
      y -136.07
    ]
  ]
  node [
    id 793
    graphics [
      x 153.55
      y -133.73
    ]
  ]
  node [
    id 794
    graphics [
      x 193.52
      y -130.77
    ]
  ]
  node [
    id 795
    graphics [
      x 212.03
      y -127.64
    ]
  ]
  node [
    id 796
    graphics [
      x 243.44
      y -128.11
    ]
  ]
  node [
    id 797
    graphics [
      x 276.54
      y -131.47
    ]
  ]
  node [
    id 798
    graphics [
      x 292.34
      y -125.11
    ]
  ]
  node [
    id 799
    graphics [
      x 319.94
      y -127.57
    ]
  ]
  node [
    id 800
    graphics [
      x 344.84
      y -131.18
    ]
  ]
  node [
    id 801
    graphics [
      x 373.49
      y -123.98
    ]
  ]
  node [
    id 802
    graphics [
      x 397.72
      y -122.35
    ]
  ]
  node [
    id 803
    graphics [
      x 435.88
      y -116.92
    ]
  ]
  node [
    id 804
    graphics [
      x 451.52
      y -118.71
    ]
  ]
  node [
    id 805
    graphics [
      x 489.45
      y -116.08
    ]
  ]
  node [
    id 806
    graphics [
      x 511.63
      y -108.37
    ]
  ]
  node [
    id 807
    graphics [
      x 547.14
      y -98.08
    ]
  ]
  node [
    id 808
    graphics [
      x 571.22
      y -100.02
    ]
  ]
  node [
    id 809
    graphics [
      x 592.2
      y -96.42
    ]
  ]
  node [
    id 810
    graphics [
      x -595.02
      y -77.14
    ]
  ]
  node [
    id 811
    graphics [
      x -562.29
      y -77.18
    ]
  ]
  node [
    id 812
    graphics [
      x -532.73
      y -89.77
    ]
  ]
  node [
    id 813
    graphics [
      x -515.75
      y -91.39
    ]
  ]
  node [
    id 814
    graphics [
      x -489.23
      y -90.53
    ]
  ]
  node [
    id 815
    graphics [
      x -463.32
      y -92.35
    ]
  ]
  node [
    id 816
    graphics [
      x -434.28
      y -92.06
    ]
  ]
  node [
    id 817
    graphics [
      x -406.08
      y -95.44
    ]
  ]
  node [
    id 818
    graphics [
      x -380.54
      y -94.23
    ]
  ]
  node [
    id 819
    graphics [
      x -347.88
      y -102.54
    ]
  ]
  node [
    id 820
    graphics [
      x -329.85
      y -96.01
    ]
  ]
  node [
    id 821
    graphics [
      x -304.62
      y -98.93
    ]
  ]
  node [
    id 822
    graphics [
      x -277.81
      y -108.21
    ]
  ]
  node [
    id 823
    graphics [
      x -242.29
      y -103.67
    ]
  ]
  node [
    id 824
    graphics [
      x -220.67
      y -104.47
    ]
  ]
  node [
    id 825
    graphics [
      x -192.66
      y -99.64
    ]
  ]
  node [
    id 826
    graphics [
      x -157.34
      y -109.47
    ]
  ]
  node [
    id 827
    graphics [
      x -129.72
      y -105.59
    ]
  ]
  node [
    id 828
    graphics [
      x -102.08
      y -110.33
    ]
  ]
  node [
    id 829
    graphics [
      x -80.67
      y -106.97
    ]
  ]
  node [
    id 830
    graphics [
      x -58.45
      y -116.57
    ]
  ]
  node [
    id 831
    graphics [
      x -21.51
      y -107.3
    ]
  ]
  node [
    id 832
    graphics [
      x 6.19
      y -104.86
    ]
  ]
  node [
    id 833
    graphics [
      x 33.36
      y -106.03
    ]
  ]
  node [
    id 834
    graphics [
      x 46.26
      y -113.61
    ]
  ]
  node [
    id 835
    graphics [
      x 82.32
      y -111.61
    ]
  ]
  node [
    id 836
    graphics [
      x 116.02
      y -111.72
    ]
  ]
  node [
    id 837
    graphics [
      x 137.34
      y -103.65
    ]
  ]
  node [
    id 838
    graphics [
      x 162.58
      y -106.61
    ]
  ]
  node [
    id 839
    graphics [
      x 192.84
      y -105.01
    ]
  ]
  node [
    id 840
    graphics [
      x 217.14
      y -102.86
    ]
  ]
  node [
    id 841
    graphics [
      x 242.71
      y -105.0
    ]
  ]
  node [
    id 842
    graphics [
      x 271.85
      y -107.94
    ]
  ]
  node [
    id 843
    graphics [
      x 296.13
      y -107.23
    ]
  ]
  node [
    id 844
    graphics [
      x 332.17
      y -96.04
    ]
  ]
  node [
    id 845
    graphics [
      x 354.86
      y -100.1
    ]
  ]
  node [
    id 846
    graphics [
      x 375.71
      y -95.23
    ]
  ]
  node [
    id 847
    graphics [
      x 412.83
      y -95.7
    ]
  ]
  node [
    id 848
    graphics [
      x 429.11
      y -97.64
    ]
  ]
  node [
    id 849
    graphics [
      x 465.76
      y -95.7
    ]
  ]
  node [
    id 850
    graphics [
      x 479.36
      y -85.64
    ]
  ]
  node [
    id 851
    graphics [
      x 505.99
      y -92.56
    ]
  ]
  node [
    id 852
    graphics [
      x 541.79
      y -87.65
    ]
  ]
  node [
    id 853
    graphics [
      x 562.59
      y -86.42
    ]
  ]
  node [
    id 854
    graphics [
      x 595.02
      y -77.14
    ]
  ]
  node [
    id 855
    graphics [
      x -597.2
      y -57.85
    ]
  ]
  node [
    id 856
    graphics [
      x -569.01
      y -57.32
    ]
  ]
  node [
    id 857
    graphics [
      x -534.79
      y -66.37
    ]
  ]
  node [
    id 858
    graphics [
      x -513.52
      y -67.73
    ]
  ]
  node [
    id 859
    graphics [
      x -483.9
      y -60.57
    ]
  ]
  node [
    id 860
    graphics [
      x -459.25
      y -64.84
    ]
  ]
  node [
    id 861
    graphics [
      x -427.07
      y -72.88
    ]
  ]
  node [
    id 862
    graphics [
      x -414.5
      y -65.7
    ]
  ]
  node [
    id 863
    graphics [
      x -375.41
      y -66.43
    ]
  ]
  node [
    id 864
    graphics [
      x -356.38
      y -72.6
    ]
  ]
  node [
    id 865
    graphics [
      x -330.99
      y -73.72
    ]
  ]
  node [
    id 866
    graphics [
      x -305.82
      y -74.09
    ]
  ]
  node [
    id 867
    graphics [
      x -270.04
      y -76.43
    ]
  ]
  node [
    id 868
    graphics [
      x -252.5
      y -76.21
    ]
  ]
  node [
    id 869
    graphics [
      x -224.31
      y -82.7
    ]
  ]
  node [
    id 870
    graphics [
      x -184.58
      y -82.22
    ]
  ]
  node [
    id 871
    graphics [
      x -158.56
      y -77.36
    ]
  ]
  node [
    id 872
    graphics [
      x -129.01
      y -76.58
    ]
  ]
  node [
    id 873
    graphics [
      x -102.43
      y -73.35
    ]
  ]
  node [
    id 874
    graphics [
      x -77.28
      y -78.87
    ]
  ]
  node [
    id 875
    graphics [
      x -52.29
      y -87.24
    ]
  ]
  node [
    id 876
    graphics [
      x -29.57
      y -84.79
    ]
  ]
  node [
    id 877
    graphics [
      x -1.01
      y -84.78
    ]
  ]
  node [
    id 878
    graphics [
      x 33.44
      y -86.92
    ]
  ]
  node [
    id 879
    graphics [
      x 54.66
      y -86.43
    ]
  ]
  node [
    id 880
    graphics [
      x 79.39
      y -73.74
    ]
  ]
  node [
    id 881
    graphics [
      x 101.67
      y -79.54
    ]
  ]
  node [
    id 882
    graphics [
      x 128.2
      y -77.95
    ]
  ]
  node [
    id 883
    graphics [
      x 165.67
      y -78.69
    ]
  ]
  node [
    id 884
    graphics [
      x 191.49
      y -80.96
    ]
  ]
  node [
    id 885
    graphics [
      x 224.63
      y -78.99
    ]
  ]
  node [
    id 886
    graphics [
      x 246.04
      y -82.44
    ]
  ]
  node [
    id 887
    graphics [
      x 269.9
      y -81.56
    ]
  ]
  node [
    id 888
    graphics [
      x 299.66
      y -68.98
    ]
  ]
  node [
    id 889
    graphics [
      x 333.06
      y -71.63
    ]
  ]
  node [
    id 890
    graphics [
      x 346.54
      y -75.38
    ]
  ]
  node [
    id 891
    graphics [
      x 381.12
      y -70.04
    ]
  ]
  node [
    id 892
    graphics [
      x 404.31
      y -70.91
    ]
  ]
  node [
    id 893
    graphics [
      x 430.03
      y -76.77
    ]
  ]
  node [
    id 894
    graphics [
      x 464.53
      y -68.13
    ]
  ]
  node [
    id 895
    graphics [
      x 489.95
      y -66.15
    ]
  ]
  node [
    id 896
    graphics [
      x 514.59
      y -59.22
    ]
  ]
  node [
    id 897
    graphics [
      x 549.44
      y -58.74
    ]
  ]
  node [
    id 898
    graphics [
      x 574.16
      y -58.86
    ]
  ]
  node [
    id 899
    graphics [
      x 597.2
      y -57.85
    ]
  ]
  node [
    id 900
    graphics [
      x -598.76
      y -38.57
    ]
  ]
  node [
    id 901
    graphics [
      x -569.32
      y -46.29
    ]
  ]
  node [
    id 902
    graphics [
      x -540.13
      y -35.79
    ]
  ]
  node [
    id 903
    graphics [
      x -519.82
      y -41.22
    ]
  ]
  node [
    id 904
    graphics [
      x -494.34
      y -40.72
    ]
  ]
  node [
    id 905
    graphics [
      x -458.22
      y -52.17
    ]
  ]
  node [
    id 906
    graphics [
      x -433.09
      y -52.33
    ]
  ]
  node [
    id 907
    graphics [
      x -407.72
      y -45.78
    ]
  ]
  node [
    id 908
    graphics [
      x -375.22
      y -43.18
    ]
  ]
  node [
    id 909
    graphics [
      x -346.99
      y -53.23
    ]
  ]
  node [
    id 910
    graphics [
      x -320.59
      y -49.71
    ]
  ]
  node [
    id 911
    graphics [
      x -300.82
      y -44.94
    ]
  ]
  node [
    id 912
    graphics [
      x -266.04
      y -46.17
    ]
  ]
  node [
    id 913
    graphics [
      x -246.53
      y -53.57
    ]
  ]
  node [
    id 914
    graphics [
      x -221.08
      y -47.04
    ]
  ]
  node [
    id 915
    graphics [
      x -196.8
      y -47.43
    ]
  ]
  node [
    id 916
    graphics [
      x -158.27
      y -54.83
    ]
  ]
  node [
    id 917
    graphics [
      x -134.7
      y -51.23
    ]
  ]
  node [
    id 918
    graphics [
      x -110.09
      y -49.77
    ]
  ]
  node [
    id 919
    graphics [
      x -76.9
      y -47.93
    ]
  ]
  node [
    id 920
    graphics [
      x -51.02
      y -50.88
    ]
  ]
  node [
    id 921
    graphics [
      x -23.12
      y -50.21
    ]
  ]
  node [
    id 922
    graphics [
      x 5.02
      y -50.99
    ]
  ]
  node [
    id 923
    graphics [
      x 35.14
      y -47.34
    ]
  ]
  node [
    id 924
    graphics [
      x 53.62
      y -55.83
    ]
  ]
  node [
    id 925
    graphics [
      x 85.5
      y -54.88
    ]
  ]
  node [
    id 926
    graphics [
      x 113.19
      y -60.1
    ]
  ]
  node [
    id 927
    graphics [
      x 134.13
      y -60.44
    ]
  ]
  node [
    id 928
    graphics [
      x 160.89
      y -52.22
    ]
  ]
  node [
    id 929
    graphics [
      x 185.19
      y -60.72
    ]
  ]
  node [
    id 930
    graphics [
      x 221.04
      y -53.41
    ]
  ]
  node [
    id 931
    graphics [
      x 238.98
      y -49.21
    ]
  ]
  node [
    id 932
    graphics [
      x 267.45
      y -59.2
    ]
  ]
  node [
    id 933
    graphics [
      x 295.05
      y -53.39
    ]
  ]
  node [
    id 934
    graphics [
      x 330.35
      y -44.82
    ]
  ]
  node [
    id 935
    graphics [
      x 355.16
      y -44.0
    ]
  ]
  node [
    id 936
    graphics [
      x 385.66
      y -45.48
    ]
  ]
  node [
    id 937
    graphics [
      x 412.9
      y -48.48
    ]
  ]
  node [
    id 938
    graphics [
      x 443.22
      y -43.78
    ]
  ]
  node [
    id 939
    graphics [
      x 459.07
      y -46.34
    ]
  ]
  node [
    id 940
    graphics [
      x 497.65
      y -44.96
    ]
  ]
  node [
    id 941
    graphics [
      x 516.18
      y -36.89
    ]
  ]
  node [
    id 942
    graphics [
      x 537.64
      y -46.18
    ]
  ]
  node [
    id 943
    graphics [
      x 567.19
      y -44.2
    ]
  ]
  node [
    id 944
    graphics [
      x 598.76
      y -38.57
    ]
  ]
  node [
    id 945
    graphics [
      x -599.69
      y -19.28
    ]
  ]
  node [
    id 946
    graphics [
      x -573.66
      y -17.89
    ]
  ]
  node [
    id 947
    graphics [
      x -550.68
      y -16.63
    ]
  ]
  node [
    id 948
    graphics [
      x -511.35
      y -24.14
    ]
  ]
  node [
    id 949
    graphics [
      x -491.01
      y -24.32
    ]
  ]
  node [
    id 950
    graphics [
      x -468.85
      y -25.83
    ]
  ]
  node [
    id 951
    graphics [
      x -430.31
      y -21.67
    ]
  ]
  node [
    id 952
    graphics [
      x -410.68
      y -21.02
    ]
  ]
  node [
    id 953
    graphics [
      x -382.96
      y -30.22
    ]
  ]
  node [
    id 954
    graphics [
      x -362.28
      y -23.53
    ]
  ]
  node [
    id 955
    graphics [
      x -327.33
      y -19.8
    ]
  ]
  node [
    id 956
    graphics [
      x -307.02
      y -31.29
    ]
  ]
  node [
    id 957
    graphics [
      x -271.43
      y -28.6
    ]
  ]
  node [
    id 958
    graphics [
      x -251.17
      y -26.85
    ]
  ]
  node [
    id 959
    graphics [
      x -216.12
      y -25.1
    ]
  ]
  node [
    id 960
    graphics [
      x -197.34
      y -31.18
    ]
  ]
  node [
    id 961
    graphics [
      x -157.65
      y -32.42
    ]
  ]
  node [
    id 962
    graphics [
      x -143.47
      y -22.55
    ]
  ]
  node [
    id 963
    graphics [
      x -102.48
      y -31.75
    ]
  ]
  node [
    id 964
    graphics [
      x -78.47
      y -25.2
    ]
  ]
  node [
    id 965
    graphics [
      x -51.4
      y -31.94
    ]
  ]
  node [
    id 966
    graphics [
      x -34.68
      y -28.51
    ]
  ]
  node [
    id 967
    graphics [
      x -3.71
      y -20.08
    ]
  ]
  node [
    id 968
    graphics [
      x 27.21
      y -34.17
    ]
  ]
  node [
    id 969
    graphics [
      x 53.86
      y -32.45
    ]
  ]
  node [
    id 970
    graphics [
      x 81.43
      y -32.85
    ]
  ]
  node [
    id 971
    graphics [
      x 104.17
      y -27.63
    ]
  ]
  node [
    id 972
    graphics [
      x 135.39
      y -28.86
    ]
  ]
  node [
    id 973
    graphics [
      x 162.98
      y -26.43
    ]
  ]
  node [
    id 974
    graphics [
      x 198.77
      y -27.4
    ]
  ]
  node [
    id 975
    graphics [
      x 217.87
      y -21.85
    ]
  ]
  node [
    id 976
    graphics [
      x 248.77
      y -24.53
    ]
  ]
  node [
    id 977
    graphics [
      x 272.77
      y -21.02
    ]
  ]
  node [
    id 978
    graphics [
      x 296.27
      y -30.44
    ]
  ]
  node [
    id 979
    graphics [
      x 333.13
      y -17.82
    ]
  ]
  node [
    id 980
    graphics [
      x 351.54
      y -23.73
    ]
  ]
  node [
    id 981
    graphics [
      x 376.57
      y -18.31
    ]
  ]
  node [
    id 982
    graphics [
      x 413.51
      y -30.57
    ]
  ]
  node [
    id 983
    graphics [
      x 430.69
      y -18.3
    ]
  ]
  node [
    id 984
    graphics [
      x 467.12
      y -25.62
    ]
  ]
  node [
    id 985
    graphics [
      x 484.02
      y -18.82
    ]
  ]
  node [
    id 986
    graphics [
      x 510.95
      y -21.91
    ]
  ]
  node [
    id 987
    graphics [
      x 538.31
      y -20.87
    ]
  ]
  node [
    id 988
    graphics [
      x 574.94
      y -14.54
    ]
  ]
  node [
    id 989
    graphics [
      x 599.69
      y -19.28
    ]
  ]
  node [
    id 990
    graphics [
      x -600.0
      y 0.0
    ]
  ]
  node [
    id 991
    graphics [
      x -565.24
      y 5.97
    ]
  ]
  node [
    id 992
    graphics [
      x -540.45
      y 1.43
    ]
  ]
  node [
    id 993
    graphics [
      x -523.73
      y 3.56
    ]
  ]
  node [
    id 994
    graphics [
      x -492.73
      y 2.91
    ]
  ]
  node [
    id 995
    graphics [
      x -462.7
      y -1.15
    ]
  ]
  node [
    id 996
    graphics [
      x -437.68
      y 2.06
    ]
  ]
  node [
    id 997
    graphics [
      x -406.39
      y -0.84
    ]
  ]
  node [
    id 998
    graphics [
      x -379.85
      y 2.93
    ]
  ]
  node [
    id 999
    graphics [
      x -358.23
      y -4.33
    ]
  ]
  node [
    id 1000
    graphics [
      x -323.48
      y -0.86
    ]
  ]
  node [
    id 1001
    graphics [
      x -292.91
      y 7.28
    ]
  ]
  node [
    id 1002
    graphics [
      x -267.68
      y -4.57
    ]
  ]
  node [
    id 1003
    graphics [
      x -240.82
      y 2.46
    ]
  ]
  node [
    id 1004
    graphics [
      x -217.4
      y -1.37
    ]
  ]
  node [
    id 1005
    graphics [
      x -183.27
      y -4.62
    ]
  ]
  node [
    id 1006
    graphics [
      x -163.5
      y -1.15
    ]
  ]
  node [
    id 1007
    graphics [
      x -137.02
      y 1.64
    ]
  ]
  node [
    id 1008
    graphics [
      x -114.41
      y -0.91
    ]
  ]
  node [
    id 1009
    graphics [
      x -77.52
      y 4.88
    ]
  ]
  node [
    id 1010
    graphics [
      x -50.26
      y 1.41
    ]
  ]
  node [
    id 1011
    graphics [
      x -32.88
      y 4.03
    ]
  ]
  node [
    id 1012
    graphics [
      x -4.35
      y 0.64
    ]
  ]
  node [
    id 1013
    graphics [
      x 25.58
      y 3.46
    ]
  ]
  node [
    id 1014
    graphics [
      x 55.5
      y -3.92
    ]
  ]
  node [
    id 1015
    graphics [
      x 77.01
      y 2.04
    ]
  ]
  node [
    id 1016
    graphics [
      x 114.36
      y 7.26
    ]
  ]
  node [
    id 1017
    graphics [
      x 137.23
      y 3.51
    ]
  ]
  node [
    id 1018
    graphics [
      x 169.31
      y -2.74
    ]
  ]
  node [
    id 1019
    graphics [
      x 198.59
      y -1.63
    ]
  ]
  node [
    id 1020
    graphics [
      x 221.78
      y -2.97
    ]
  ]
  node [
    id 1021
    graphics [
      x 241.6
      y -3.16
    ]
  ]
  node [
    id 1022
    graphics [
      x 266.68
      y -5.92
    ]
  ]
  node [
    id 1023
    graphics [
      x 299.62
      y -0.39
    ]
  ]
  node [
    id 1024
    graphics [
      x 334.01
      y 7.49
    ]
  ]
  node [
    id 1025
    graphics [
      x 357.87
      y -6.66
    ]
  ]
  node [
    id 1026
    graphics [
      x 380.01
      y -3.9
    ]
  ]
  node [
    id 1027
    graphics [
      x 411.69
      y -3.89
    ]
  ]
  node [
    id 1028
    graphics [
      x 437.94
      y 5.5
    ]
  ]
  node [
    id 1029
    graphics [
      x 460.65
      y -5.05
    ]
  ]
  node [
    id 1030
    graphics [
      x 492.53
      y 5.97
    ]
  ]
  node [
    id 1031
    graphics [
      x 510.83
      y 1.89
    ]
  ]
  node [
    id 1032
    graphics [
      x 547.63
      y 0.62
    ]
  ]
  node [
    id 1033
    graphics [
      x 565.09
      y -5.61
    ]
  ]
  node [
    id 1034
    graphics [
      x 600.0
      y 0.0
    ]
  ]
  node [
    id 1035
    graphics [
      x -599.69
      y 19.28
    ]
  ]
  node [
    id 1036
    graphics [
      x -580.42
      y 24.56
    ]
  ]
  node [
    id 1037
    graphics [
      x -539.17
      y 16.48
    ]
  ]
  node [
    id 1038
    graphics [
      x -517.34
      y 20.96
    ]
  ]
  node [
    id 1039
    graphics [
      x -490.85
      y 25.04
    ]
  ]
  node [
    id 1040
    graphics [
      x -468.34
      y 19.64
    ]
  ]
  node [
    id 1041
    graphics [
      x -442.16
      y 22.74
    ]
  ]
  node [
    id 1042
    graphics [
      x -408.66
      y 19.26
    ]
  ]
  node [
    id 1043
    graphics [
      x -387.74
      y 30.01
    ]
  ]
  node [
    id 1044
    graphics [
      x -350.08
      y 28.95
    ]
  ]
  node [
    id 1045
    graphics [
      x -320.61
      y 30.55
    ]
  ]
  node [
    id 1046
    graphics [
      x -306.21
      y 24.55
    ]
  ]
  node [
    id 1047
    graphics [
      x -274.22
      y 33.53
    ]
  ]
  node [
    id 1048
    graphics [
      x -250.15
      y 20.3
    ]
  ]
  node [
    id 1049
    graphics [
      x -212.0
      y 32.63
    ]
  ]
  node [
    id 1050
    graphics [
      x -183.85
      y 25.56
    ]
  ]
  node [
    id 1051
    graphics [
      x -169.77
      y 28.65
    ]
  ]
  node [
    id 1052
    graphics [
      x -138.58
      y 31.86
    ]
  ]
  node [
    id 1053
    graphics [
      x -112.44
      y 26.38
    ]
  ]
  node [
    id 1054
    graphics [
      x -87.04
      y 23.73
    ]
  ]
  node [
    id 1055
    graphics [
      x -59.31
      y 24.43
    ]
  ]
  node [
    id 1056
    graphics [
      x -27.09
      y 33.92
    ]
  ]
  node [
    id 1057
    graphics [
      x -1.07
      y 30.6
    ]
  ]
  node [
    id 1058
    graphics [
      x 19.86
      y 25.53
    ]
  ]
  node [
    id 1059
    graphics [
      x 55.86
      y 20.19
    ]
  ]
  node [
    id 1060
    graphics [
      x 83.04
      y 28.74
    ]
  ]
  node [
    id 1061
    graphics [
      x 117.0
      y 29.63
    ]
  ]
  node [
    id 1062
    graphics [
      x 131.09
      y 30.94
    ]
  ]
  node [
    id 1063
    graphics [
      x 157.87
      y 18.97
    ]
  ]
  node [
    id 1064
    graphics [
      x 194.76
      y 31.96
    ]
  ]
  node [
    id 1065
    graphics [
      x 211.65
      y 29.84
    ]
  ]
  node [
    id 1066
    graphics [
      x 252.19
      y 32.72
    ]
  ]
  node [
    id 1067
    graphics [
      x 270.8
      y 23.15
    ]
  ]
  node [
    id 1068
    graphics [
      x 306.71
      y 18.4
    ]
  ]
  node [
    id 1069
    graphics [
      x 320.27
      y 29.55
    ]
  ]
  node [
    id 1070
    graphics [
      x 347.27
      y 20.5
    ]
  ]
  node [
    id 1071
    graphics [
      x 378.89
      y 26.5
    ]
  ]
  node [
    id 1072
    graphics [
      x 406.43
      y 29.64
    ]
  ]
  node [
    id 1073
    graphics [
      x 443.36
      y 27.49
    ]
  ]
  node [
    id 1074
    graphics [
      x 458.02
      y 28.32
    ]
  ]
  node [
    id 1075
    graphics [
      x 487.36
      y 24.29
    ]
  ]
  node [
    id 1076
    graphics [
      x 521.05
      y 19.21
    ]
  ]
  node [
    id 1077
    graphics [
      x 549.7
      y 18.24
    ]
  ]
  node [
    id 1078
    graphics [
      x 564.94
      y 17.48
    ]
  ]
  node [
    id 1079
    graphics [
      x 599.69
      y 19.28
    ]
  ]
  node [
    id 1080
    graphics [
      x -598.76
      y 38.57
    ]
  ]
  node [
    id 1081
    graphics [
      x -574.97
      y 34.57
    ]
  ]
  node [
    id 1082
    graphics [
      x -551.13
      y 39.59
    ]
  ]
  node [
    id 1083
    graphics [
      x -516.35
      y 39.61
    ]
  ]
  node [
    id 1084
    graphics [
      x -489.28
      y 42.31
    ]
  ]
  node [
    id 1085
    graphics [
      x -461.77
      y 42.09
    ]
  ]
  node [
    id 1086
    graphics [
      x -433.67
      y 42.34
    ]
  ]
  node [
    id 1087
    graphics [
      x -403.09
      y 44.13
    ]
  ]
  node [
    id 1088
    graphics [
      x -374.23
      y 54.51
    ]
  ]
  node [
    id 1089
    graphics [
      x -356.44
      y 42.57
    ]
  ]
  node [
    id 1090
    graphics [
      x -320.81
      y 53.74
    ]
  ]
  node [
    id 1091
    graphics [
      x -293.96
      y 54.38
    ]
  ]
  node [
    id 1092
    graphics [
      x -272.29
      y 51.47
    ]
  ]
  node [
    id 1093
    graphics [
      x -252.64
      y 57.05
    ]
  ]
  node [
    id 1094
    graphics [
      x -212.84
      y 58.29
    ]
  ]
  node [
    id 1095
    graphics [
      x -194.34
      y 54.94
    ]
  ]
  node [
    id 1096
    graphics [
      x -160.92
      y 54.09
    ]
  ]
  node [
    id 1097
    graphics [
      x -136.38
      y 47.09
    ]
  ]
  node [
    id 1098
    graphics [
      x -105.49
      y 50.79
    ]
  ]
  node [
    id 1099
    graphics [
      x -89.54
      y 59.99
    ]
  ]
  node [
    id 1100
    graphics [
      x -52.19
      y 50.74
    ]
  ]
  node [
    id 1101
    graphics [
      x -34.42
      y 53.41
    ]
  ]
  node [
    id 1102
    graphics [
      x -1.38
      y 50.57
    ]
  ]
  node [
    id 1103
    graphics [
      x 30.01
      y 59.93
    ]
  ]
  node [
    id 1104
    graphics [
      x 51.49
      y 61.75
    ]
  ]
  node [
    id 1105
    graphics [
      x 85.11
      y 54.53
    ]
  ]
  node [
    id 1106
    graphics [
      x 114.8
      y 51.1
    ]
  ]
  node [
    id 1107
    graphics [
      x 142.3
      y 45.92
    ]
  ]
  node [
    id 1108
    graphics [
      x 167.36
      y 59.11
    ]
  ]
  node [
    id 1109
    graphics [
      x 198.01
      y 54.39
    ]
  ]
  node [
    id 1110
    graphics [
      x 212.41
      y 50.2
    ]
  ]
  node [
    id 1111
    graphics [
      x 251.06
      y 52.14
    ]
  ]
  node [
    id 1112
    graphics [
      x 276.89
      y 44.28
    ]
  ]
  node [
    id 1113
    graphics [
      x 298.79
      y 53.92
    ]
  ]
  node [
    id 1114
    graphics [
      x 328.89
      y 45.71
    ]
  ]
  node [
    id 1115
    graphics [
      x 357.85
      y 49.58
    ]
  ]
  node [
    id 1116
    graphics [
      x 375.55
      y 43.81
    ]
  ]
  node [
    id 1117
    graphics [
      x 402.01
      y 50.0
    ]
  ]
  node [
    id 1118
    graphics [
      x 431.35
      y 48.27
    ]
  ]
  node [
    id 1119
    graphics [
      x 462.51
      y 44.88
    ]
  ]
  node [
    id 1120
    graphics [
      x 489.49
      y 47.09
    ]
  ]
  node [
    id 1121
    graphics [
      x 524.4
      y 41.57
    ]
  ]
  node [
    id 1122
    graphics [
      x 546.14
      y 46.57
    ]
  ]
  node [
    id 1123
    graphics [
      x 564.96
      y 39.39
    ]
  ]
  node [
    id 1124
    graphics [
      x 598.76
      y 38.57
    ]
  ]
  node [
    id 1125
    graphics [
      x -597.2
      y 57.85
    ]
  ]
  node [
    id 1126
    graphics [
      x -574.39
      y 64.4
    ]
  ]
  node [
    id 1127
    graphics [
      x -536.46
      y 63.58
    ]
  ]
  node [
    id 1128
    graphics [
      x -512.18
      y 64.6
    ]
  ]
  node [
    id 1129
    graphics [
      x -496.25
      y 68.75
    ]
  ]
  node [
    id 1130
    graphics [
      x -453.83
      y 62.41
    ]
  ]
  node [
    id 1131
    graphics [
      x -427.59
      y 75.7
    ]
  ]
  node [
    id 1132
    graphics [
      x -405.2
      y 72.91
    ]
  ]
  node [
    id 1133
    graphics [
      x -379.87
      y 69.03
    ]
  ]
  node [
    id 1134
    graphics [
      x -347.47
      y 71.32
    ]
  ]
  node [
    id 1135
    graphics [
      x -327.59
      y 70.63
    ]
  ]
  node [
    id 1136
    graphics [
      x -298.4
      y 70.97
    ]
  ]
  node [
    id 1137
    graphics [
      x -269.55
      y 75.51
    ]
  ]
  node [
    id 1138
    graphics [
      x -238.7
      y 72.54
    ]
  ]
  node [
    id 1139
    graphics [
      x -215.85
      y 74.2
    ]
  ]
  node [
    id 1140
    graphics [
      x -185.51
      y 84.85
    ]
  ]
  node [
    id 1141
    graphics [
      x -170.41
      y 82.62
    ]
  ]
  node [
    id 1142
    graphics [
      x -128.25
      y 75.38
    ]
  ]
  node [
    id 1143
    graphics [
      x -106.66
      y 88.0
    ]
  ]
  node [
    id 1144
    graphics [
      x -81.78
      y 73.92
    ]
  ]
  node [
    id 1145
    graphics [
      x -59.49
      y 87.19
    ]
  ]
  node [
    id 1146
    graphics [
      x -26.84
      y 83.54
    ]
  ]
  node [
    id 1147
    graphics [
      x 4.84
      y 89.54
    ]
  ]
  node [
    id 1148
    graphics [
      x 27.31
      y 74.92
    ]
  ]
  node [
    id 1149
    graphics [
      x 57.26
      y 87.83
    ]
  ]
  node [
    id 1150
    graphics [
      x 77.38
      y 86.85
    ]
  ]
  node [
    id 1151
    graphics [
      x 112.92
      y 80.8
    ]
  ]
  node [
    id 1152
    graphics [
      x 128.73
      y 77.74
    ]
  ]
  node [
    id 1153
    graphics [
      x 159.39
      y 83.32
    ]
  ]
  node [
    id 1154
    graphics [
      x 197.19
      y 76.49
    ]
  ]
  node [
    id 1155
    graphics [
      x 218.14
      y 81.84
    ]
  ]
  node [
    id 1156
    graphics [
      x 239.4
      y 77.29
    ]
  ]
  node [
    id 1157
    graphics [
      x 268.98
      y 83.66
    ]
  ]
  node [
    id 1158
    graphics [
      x 305.83
      y 74.03
    ]
  ]
  node [
    id 1159
    graphics [
      x 326.42
      y 73.82
    ]
  ]
  node [
    id 1160
    graphics [
      x 351.12
      y 71.12
    ]
  ]
  node [
    id 1161
    graphics [
      x 382.62
      y 71.29
    ]
  ]
  node [
    id 1162
    graphics [
      x 406.6
      y 66.05
    ]
  ]
  node [
    id 1163
    graphics [
      x 431.47
      y 65.16
    ]
  ]
  node [
    id 1164
    graphics [
      x 454.2
      y 72.97
    ]
  ]
  node [
    id 1165
    graphics [
      x 494.12
      y 65.82
    ]
  ]
  node [
    id 1166
    graphics [
      x 522.74
      y 62.97
    ]
  ]
  node [
    id 1167
    graphics [
      x 550.0
      y 63.5
    ]
  ]
  node [
    id 1168
    graphics [
      x 567.25
      y 64.86
    ]
  ]
  node [
    id 1169
    graphics [
      x 597.2
      y 57.85
    ]
  ]
  node [
    id 1170
    graphics [
      x -595.02
      y 77.14
    ]
  ]
  node [
    id 1171
    graphics [
      x -564.98
      y 82.49
    ]
  ]
  node [
    id 1172
    graphics [
      x -537.01
      y 85.35
    ]
  ]
  node [
    id 1173
    graphics [
      x -515.36
      y 84.18
    ]
  ]
  node [
    id 1174
    graphics [
      x -487.57
      y 89.68
    ]
  ]
  node [
    id 1175
    graphics [
      x -467.29
      y 95.27
    ]
  ]
  node [
    id 1176
    graphics [
      x -425.94
      y 95.83
    ]
  ]
  node [
    id 1177
    graphics [
      x -404.36
      y 89.57
    ]
  ]
  node [
    id 1178
    graphics [
      x -382.35
      y 93.57
    ]
  ]
  node [
    id 1179
    graphics [
      x -351.64
      y 103.12
    ]
  ]
  node [
    id 1180
    graphics [
      x -329.43
      y 107.25
    ]
  ]
  node [
    id 1181
    graphics [
      x -304.96
      y 106.33
    ]
  ]
  node [
    id 1182
    graphics [
      x -262.94
      y 105.26
    ]
  ]
  node [
    id 1183
    graphics [
      x -245.57
      y 110.19
    ]
  ]
  node [
    id 1184
    graphics [
      x -215.88
      y 110.97
    ]
  ]
  node [
    id 1185
    graphics [
      x -189.98
      y 106.56
    ]
  ]
  node [
    id 1186
    graphics [
      x -166.13
      y 112.67
    ]
  ]
  node [
    id 1187
    graphics [
      x -135.79
      y 104.98
    ]
  ]
  node [
    id 1188
    graphics [
      x -104.67
      y 110.73
    ]
  ]
  node [
    id 1189
    graphics [
      x -82.15
      y 101.51
    ]
  ]
  node [
    id 1190
    graphics [
      x -46.35
      y 106.17
    ]
  ]
  node [
    id 1191
    graphics [
      x -34.59
      y 106.55
    ]
  ]
  node [
    id 1192
    graphics [
      x 1.37
      y 107.42
    ]
  ]
  node [
    id 1193
    graphics [
      x 33.81
      y 107.22
    ]
  ]
  node [
    id 1194
    graphics [
      x 50.88
      y 110.5
    ]
  ]
  node [
    id 1195
    graphics [
      x 88.84
      y 107.19
    ]
  ]
  node [
    id 1196
    graphics [
      x 112.57
      y 108.65
    ]
  ]
  node [
    id 1197
    graphics [
      x 143.12
      y 106.75
    ]
  ]
  node [
    id 1198
    graphics [
      x 159.97
      y 102.48
    ]
  ]
  node [
    id 1199
    graphics [
      x 189.03
      y 112.03
    ]
  ]
  node [
    id 1200
    graphics [
      x 222.56
      y 108.69
    ]
  ]
  node [
    id 1201
    graphics [
      x 243.03
      y 106.76
    ]
  ]
  node [
    id 1202
    graphics [
      x 273.86
      y 104.27
    ]
  ]
  node [
    id 1203
    graphics [
      x 292.35
      y 101.86
    ]
  ]
  node [
    id 1204
    graphics [
      x 332.0
      y 99.31
    ]
  ]
  node [
    id 1205
    graphics [
      x 344.09
      y 92.39
    ]
  ]
  node [
    id 1206
    graphics [
      x 382.11
      y 103.69
    ]
  ]
  node [
    id 1207
    graphics [
      x 400.14
      y 103.13
    ]
  ]
  node [
    id 1208
    graphics [
      x 433.91
      y 95.93
    ]
  ]
  node [
    id 1209
    graphics [
      x 455.01
      y 90.8
    ]
  ]
  node [
    id 1210
    graphics [
      x 484.81
      y 88.42
    ]
  ]
  node [
    id 1211
    graphics [
      x 511.63
      y 90.8
    ]
  ]
  node [
    id 1212
    graphics [
      x 536.67
      y 85.89
    ]
  ]
  node [
    id 1213
    graphics [
      x 562.24
      y 76.18
    ]
  ]
  node [
    id 1214
    graphics [
      x 595.02
      y 77.14
    ]
  ]
  node [
    id 1215
    graphics [
      x -592.2
      y 96.42
    ]
  ]
  node [
    id 1216
    graphics [
      x -571.75
      y 98.71
    ]
  ]
  node [
    id 1217
    graphics [
      x -537.38
      y 106.43
    ]
  ]
  node [
    id 1218
    graphics [
      x -512.52
      y 107.41
    ]
  ]
  node [
    id 1219
    graphics [
      x -491.56
      y 114.65
    ]
  ]
  node [
    id 1220
    graphics [
      x -454.53
      y 115.27
    ]
  ]
  node [
    id 1221
    graphics [
      x -427.83
      y 115.21
    ]
  ]
  node [
    id 1222
    graphics [
      x -399.68
      y 113.29
    ]
  ]
  node [
    id 1223
    graphics [
      x -376.78
      y 118.46
    ]
  ]
  node [
    id 1224
    graphics [
      x -347.09
      y 130.33
    ]
  ]
  node [
    id 1225
    graphics [
      x -322.93
      y 128.35
    ]
  ]
  node [
    id 1226
    graphics [
      x -297.91
      y 120.6
    ]
  ]
  node [
    id 1227
    graphics [
      x -265.04
      y 123.11
    ]
  ]
  node [
    id 1228
    graphics [
      x -244.62
      y 135.63
    ]
  ]
  node [
    id 1229
    graphics [
      x -221.72
      y 138.91
    ]
  ]
  node [
    id 1230
    graphics [
      x -191.34
      y 135.65
    ]
  ]
  node [
    id 1231
    graphics [
      x -157.35
      y 134.54
    ]
  ]
  node [
    id 1232
    graphics [
      x -126.85
      y 134.11
    ]
  ]
  node [
    id 1233
    graphics [
      x -99.79
      y 127.57
    ]
  ]
  node [
    id 1234
    graphics [
      x -77.48
      y 135.54
    ]
  ]
  node [
    id 1235
    graphics [
      x -47.42
      y 132.74
    ]
  ]
  node [
    id 1236
    graphics [
      x -29.35
      y 134.68
    ]
  ]
  node [
    id 1237
    graphics [
      x 3.35
      y 129.19
    ]
  ]
  node [
    id 1238
    graphics [
      x 20.8
      y 132.58
    ]
  ]
  node [
    id 1239
    graphics [
      x 51.13
      y 143.57
    ]
  ]
  node [
    id 1240
    graphics [
      x 82.54
      y 132.03
    ]
  ]
  node [
    id 1241
    graphics [
      x 108.64
      y 133.71
    ]
  ]
  node [
    id 1242
    graphics [
      x 139.11
      y 140.72
    ]
  ]
  node [
    id 1243
    graphics [
      x 165.03
      y 135.22
    ]
  ]
  node [
    id 1244
    graphics [
      x 192.98
      y 124.9
    ]
  ]
  node [
    id 1245
    graphics [
      x 213.02
      y 133.52
    ]
  ]
  node [
    id 1246
    graphics [
      x 242.3
      y 132.96
    ]
  ]
  node [
    id 1247
    graphics [
      x 262.59
      y 127.88
    ]
  ]
  node [
    id 1248
    graphics [
      x 293.56
      y 120.73
    ]
  ]
  node [
    id 1249
    graphics [
      x 316.72
      y 124.31
    ]
  ]
  node [
    id 1250
    graphics [
      x 354.59
      y 118.79
    ]
  ]
  node [
    id 1251
    graphics [
      x 378.64
      y 121.03
    ]
  ]
  node [
    id 1252
    graphics [
      x 401.26
      y 115.55
    ]
  ]
  node [
    id 1253
    graphics [
      x 426.42
      y 118.53
    ]
  ]
  node [
    id 1254
    graphics [
      x 452.32
      y 109.5
    ]
  ]
  node [
    id 1255
    graphics [
      x 490.82
      y 108.71
    ]
  ]
  node [
    id 1256
    graphics [
      x 509.96
      y 103.35
    ]
  ]
  node [
    id 1257
    graphics [
      x 546.76
      y 98.17
    ]
  ]
  node [
    id 1258
    graphics [
      x 559.63
      y 96.7
    ]
  ]
  node [
    id 1259
    graphics [
      x 592.2
      y 96.42
    ]
  ]
  node [
    id 1260
    graphics [
      x -588.74
      y 115.71
    ]
  ]
  node [
    id 1261
    graphics [
      x -558.27
      y 126.16
    ]
  ]
  node [
    id 1262
    graphics [
      x -528.02
      y 127.24
    ]
  ]
  node [
    id 1263
    graphics [
      x -514.27
      y 127.26
    ]
  ]
  node [
    id 1264
    graphics [
      x -486.3
      y 135.64
    ]
  ]
  node [
    id 1265
    graphics [
      x -457.6
      y 137.35
    ]
  ]
  node [
    id 1266
    graphics [
      x -433.79
      y 138.6
    ]
  ]
  node [
    id 1267
    graphics [
      x -396.38
      y 149.16
    ]
  ]
  node [
    id 1268
    graphics [
      x -370.8
      y 141.77
    ]
  ]
  node [
    id 1269
    graphics [
      x -339.8
      y 154.29
    ]
  ]
  node [
    id 1270
    graphics [
      x -316.47
      y 151.25
    ]
  ]
  node [
    id 1271
    graphics [
      x -290.12
      y 152.15
    ]
  ]
  node [
    id 1272
    graphics [
      x -262.67
      y 148.63
    ]
  ]
  node [
    id 1273
    graphics [
      x -239.85
      y 156.91
    ]
  ]
  node [
    id 1274
    graphics [
      x -210.18
      y 158.69
    ]
  ]
  node [
    id 1275
    graphics [
      x -184.82
      y 167.0
    ]
  ]
  node [
    id 1276
    graphics [
      x -156.51
      y 154.26
    ]
  ]
  node [
    id 1277
    graphics [
      x -137.27
      y 156.8
    ]
  ]
  node [
    id 1278
    graphics [
      x -101.13
      y 170.2
    ]
  ]
  node [
    id 1279
    graphics [
      x -74.58
      y 155.35
    ]
  ]
  node [
    id 1280
    graphics [
      x -56.01
      y 158.05
    ]
  ]
  node [
    id 1281
    graphics [
      x -19.38
      y 157.16
    ]
  ]
  node [
    id 1282
    graphics [
      x -1.19
      y 167.19
    ]
  ]
  node [
    id 1283
    graphics [
      x 29.68
      y 165.53
    ]
  ]
  node [
    id 1284
    graphics [
      x 61.45
      y 160.04
    ]
  ]
  node [
    id 1285
    graphics [
      x 81.31
      y 164.78
    ]
  ]
  node [
    id 1286
    graphics [
      x 113.64
      y 158.07
    ]
  ]
  node [
    id 1287
    graphics [
      x 131.78
      y 169.46
    ]
  ]
  node [
    id 1288
    graphics [
      x 162.23
      y 162.8
    ]
  ]
  node [
    id 1289
    graphics [
      x 189.57
      y 166.47
    ]
  ]
  node [
    id 1290
    graphics [
      x 220.64
      y 153.73
    ]
  ]
  node [
    id 1291
    graphics [
      x 245.76
      y 161.95
    ]
  ]
  node [
    id 1292
    graphics [
      x 265.03
      y 151.04
    ]
  ]
  node [
    id 1293
    graphics [
      x 290.84
      y 145.76
    ]
  ]
  node [
    id 1294
    graphics [
      x 316.96
      y 158.44
    ]
  ]
  node [
    id 1295
    graphics [
      x 351.39
      y 150.49
    ]
  ]
  node [
    id 1296
    graphics [
      x 368.67
      y 146.17
    ]
  ]
  node [
    id 1297
    graphics [
      x 401.08
      y 141.56
    ]
  ]
  node [
    id 1298
    graphics [
      x 433.35
      y 140.7
    ]
  ]
  node [
    id 1299
    graphics [
      x 462.55
      y 132.62
    ]
  ]
  node [
    id 1300
    graphics [
      x 481.42
      y 129.41
    ]
  ]
  node [
    id 1301
    graphics [
      x 507.09
      y 132.46
    ]
  ]
  node [
    id 1302
    graphics [
      x 538.9
      y 128.82
    ]
  ]
  node [
    id 1303
    graphics [
      x 556.71
      y 125.01
    ]
  ]
  node [
    id 1304
    graphics [
      x 588.74
      y 115.71
    ]
  ]
  node [
    id 1305
    graphics [
      x -584.62
      y 134.99
    ]
  ]
  node [
    id 1306
    graphics [
      x -552.26
      y 137.01
    ]
  ]
  node [
    id 1307
    graphics [
      x -528.57
      y 142.89
    ]
  ]
  node [
    id 1308
    graphics [
      x -506.58
      y 148.89
    ]
  ]
  node [
    id 1309
    graphics [
      x -470.05
      y 161.67
    ]
  ]
  node [
    id 1310
    graphics [
      x -450.05
      y 166.4
    ]
  ]
  node [
    id 1311
    graphics [
      x -419.15
      y 166.77
    ]
  ]
  node [
    id 1312
    graphics [
      x -394.55
      y 168.04
    ]
  ]
  node [
    id 1313
    graphics [
      x -371.21
      y 174.17
    ]
  ]
  node [
    id 1314
    graphics [
      x -341.26
      y 168.06
    ]
  ]
  node [
    id 1315
    graphics [
      x -324.15
      y 182.38
    ]
  ]
  node [
    id 1316
    graphics [
      x -287.84
      y 174.21
    ]
  ]
  node [
    id 1317
    graphics [
      x -265.14
      y 176.64
    ]
  ]
  node [
    id 1318
    graphics [
      x -242.04
      y 182.95
    ]
  ]
  node [
    id 1319
    graphics [
      x -209.77
      y 180.75
    ]
  ]
  node [
    id 1320
    graphics [
      x -184.99
      y 192.51
    ]
  ]
  node [
    id 1321
    graphics [
      x -165.86
      y 189.92
    ]
  ]
  node [
    id 1322
    graphics [
      x -125.02
      y 189.11
    ]
  ]
  node [
    id 1323
    graphics [
      x -108.23
      y 186.36
    ]
  ]
  node [
    id 1324
    graphics [
      x -72.38
      y 194.06
    ]
  ]
  node [
    id 1325
    graphics [
      x -47.35
      y 185.86
    ]
  ]
  node [
    id 1326
    graphics [
      x -23.36
      y 192.86
    ]
  ]
  node [
    id 1327
    graphics [
      x 0.2
      y 192.41
    ]
  ]
  node [
    id 1328
    graphics [
      x 19.85
      y 190.64
    ]
  ]
  node [
    id 1329
    graphics [
      x 57.83
      y 198.52
    ]
  ]
  node [
    id 1330
    graphics [
      x 72.33
      y 184.35
    ]
  ]
  node [
    id 1331
    graphics [
      x 110.48
      y 185.82
    ]
  ]
  node [
    id 1332
    graphics [
      x 132.99
      y 183.21
    ]
  ]
  node [
    id 1333
    graphics [
      x 166.69
      y 184.94
    ]
  ]
  node [
    id 1334
    graphics [
      x 181.71
      y 191.96
    ]
  ]
  node [
    id 1335
    graphics [
      x 214.38
      y 185.96
    ]
  ]
  node [
    id 1336
    graphics [
      x 245.49
      y 176.9
    ]
  ]
  node [
    id 1337
    graphics [
      x 269.46
      y 180.06
    ]
  ]
  node [
    id 1338
    graphics [
      x 291.71
      y 175.37
    ]
  ]
  node [
    id 1339
    graphics [
      x 316.56
      y 179.51
    ]
  ]
  node [
    id 1340
    graphics [
      x 339.54
      y 171.16
    ]
  ]
  node [
    id 1341
    graphics [
      x 371.59
      y 165.85
    ]
  ]
  node [
    id 1342
    graphics [
      x 405.68
      y 169.8
    ]
  ]
  node [
    id 1343
    graphics [
      x 427.95
      y 164.3
    ]
  ]
  node [
    id 1344
    graphics [
      x 448.67
      y 161.89
    ]
  ]
  node [
    id 1345
    graphics [
      x 471.31
      y 154.29
    ]
  ]
  node [
    id 1346
    graphics [
      x 500.11
      y 145.94
    ]
  ]
  node [
    id 1347
    graphics [
      x 523.52
      y 153.49
    ]
  ]
  node [
    id 1348
    graphics [
      x 556.78
      y 146.7
    ]
  ]
  node [
    id 1349
    graphics [
      x 584.62
      y 134.99
    ]
  ]
  node [
    id 1350
    graphics [
      x -579.83
      y 154.28
    ]
  ]
  node [
    id 1351
    graphics [
      x -558.66
      y 158.2
    ]
  ]
  node [
    id 1352
    graphics [
      x -524.16
      y 163.06
    ]
  ]
  node [
    id 1353
    graphics [
      x -499.06
      y 174.76
    ]
  ]
  node [
    id 1354
    graphics [
      x -475.12
      y 184.21
    ]
  ]
  node [
    id 1355
    graphics [
      x -452.13
      y 175.45
    ]
  ]
  node [
    id 1356
    graphics [
      x -418.35
      y 191.36
    ]
  ]
  node [
    id 1357
    graphics [
      x -393.7
      y 197.31
    ]
  ]
  node [
    id 1358
    graphics [
      x -366.24
      y 200.68
    ]
  ]
  node [
    id 1359
    graphics [
      x -349.03
      y 202.77
    ]
  ]
  node [
    id 1360
    graphics [
      x -318.03
      y 205.87
    ]
  ]
  node [
    id 1361
    graphics [
      x -289.93
      y 209.14
    ]
  ]
  node [
    id 1362
    graphics [
      x -270.82
      y 205.23
    ]
  ]
  node [
    id 1363
    graphics [
      x -241.61
      y 209.13
    ]
  ]
  node [
    id 1364
    graphics [
      x -207.08
      y 217.57
    ]
  ]
  node [
    id 1365
    graphics [
      x -189.02
      y 205.68
    ]
  ]
  node [
    id 1366
    graphics [
      x -165.43
      y 215.18
    ]
  ]
  node [
    id 1367
    graphics [
      x -135.5
      y 213.56
    ]
  ]
  node [
    id 1368
    graphics [
      x -112.25
      y 215.0
    ]
  ]
  node [
    id 1369
    graphics [
      x -82.36
      y 212.52
    ]
  ]
  node [
    id 1370
    graphics [
      x -59.77
      y 216.78
    ]
  ]
  node [
    id 1371
    graphics [
      x -28.72
      y 212.81
    ]
  ]
  node [
    id 1372
    graphics [
      x -1.71
      y 221.21
    ]
  ]
  node [
    id 1373
    graphics [
      x 24.18
      y 219.25
    ]
  ]
  node [
    id 1374
    graphics [
      x 45.54
      y 221.91
    ]
  ]
  node [
    id 1375
    graphics [
      x 86.25
      y 223.14
    ]
  ]
  node [
    id 1376
    graphics [
      x 99.47
      y 219.25
    ]
  ]
  node [
    id 1377
    graphics [
      x 127.12
      y 218.02
    ]
  ]
  node [
    id 1378
    graphics [
      x 159.21
      y 219.25
    ]
  ]
  node [
    id 1379
    graphics [
      x 180.91
      y 214.66
    ]
  ]
  node [
    id 1380
    graphics [
      x 218.25
      y 205.19
    ]
  ]
  node [
    id 1381
    graphics [
      x 232.87
      y 204.46
    ]
  ]
  node [
    id 1382
    graphics [
      x 266.85
      y 213.65
    ]
  ]
  node [
    id 1383
    graphics [
      x 293.39
      y 205.29
    ]
  ]
  node [
    id 1384
    graphics [
      x 321.74
      y 204.15
    ]
  ]
  node [
    id 1385
    graphics [
      x 342.85
      y 201.18
    ]
  ]
  node [
    id 1386
    graphics [
      x 364.41
      y 193.55
    ]
  ]
  node [
    id 1387
    graphics [
      x 394.54
      y 186.54
    ]
  ]
  node [
    id 1388
    graphics [
      x 424.22
      y 181.3
    ]
  ]
  node [
    id 1389
    graphics [
      x 447.23
      y 183.54
    ]
  ]
  node [
    id 1390
    graphics [
      x 468.42
      y 183.95
    ]
  ]
  node [
    id 1391
    graphics [
      x 497.44
      y 178.78
    ]
  ]
  node [
    id 1392
    graphics [
      x 532.66
      y 167.56
    ]
  ]
  node [
    id 1393
    graphics [
      x 552.2
      y 165.7
    ]
  ]
  node [
    id 1394
    graphics [
      x 579.83
      y 154.28
    ]
  ]
  node [
    id 1395
    graphics [
      x -574.35
      y 173.56
    ]
  ]
  node [
    id 1396
    graphics [
      x -546.91
      y 184.01
    ]
  ]
  node [
    id 1397
    graphics [
      x -514.43
      y 191.2
    ]
  ]
  node [
    id 1398
    graphics [
      x -501.32
      y 197.53
    ]
  ]
  node [
    id 1399
    graphics [
      x -477.11
      y 195.05
    ]
  ]
  node [
    id 1400
    graphics [
      x -444.25
      y 201.05
    ]
  ]
  node [
    id 1401
    graphics [
      x -411.63
      y 209.42
    ]
  ]
  node [
    id 1402
    graphics [
      x -393.66
      y 218.73
    ]
  ]
  node [
    id 1403
    graphics [
      x -370.21
      y 212.97
    ]
  ]
  node [
    id 1404
    graphics [
      x -342.51
      y 227.39
    ]
  ]
  node [
    id 1405
    graphics [
      x -311.24
      y 226.65
    ]
  ]
  node [
    id 1406
    graphics [
      x -281.12
      y 236.07
    ]
  ]
  node [
    id 1407
    graphics [
      x -264.81
      y 232.64
    ]
  ]
  node [
    id 1408
    graphics [
      x -230.0
      y 239.8
    ]
  ]
  node [
    id 1409
    graphics [
      x -211.18
      y 237.05
    ]
  ]
  node [
    id 1410
    graphics [
      x -187.23
      y 240.74
    ]
  ]
  node [
    id 1411
    graphics [
      x -160.9
      y 235.53
    ]
  ]
  node [
    id 1412
    graphics [
      x -132.87
      y 239.82
    ]
  ]
  node [
    id 1413
    graphics [
      x -102.17
      y 245.96
    ]
  ]
  node [
    id 1414
    graphics [
      x -78.81
      y 241.57
    ]
  ]
  node [
    id 1415
    graphics [
      x -53.5
      y 242.6
    ]
  ]
  node [
    id 1416
    graphics [
      x -18.93
      y 245.88
    ]
  ]
  node [
    id 1417
    graphics [
      x 4.45
      y 252.74
    ]
  ]
  node [
    id 1418
    graphics [
      x 19.31
      y 245.1
    ]
  ]
  node [
    id 1419
    graphics [
      x 46.45
      y 247.16
    ]
  ]
  node [
    id 1420
    graphics [
      x 83.1
      y 245.0
    ]
  ]
  node [
    id 1421
    graphics [
      x 98.3
      y 242.58
    ]
  ]
  node [
    id 1422
    graphics [
      x 134.98
      y 240.65
    ]
  ]
  node [
    id 1423
    graphics [
      x 163.68
      y 247.72
    ]
  ]
  node [
    id 1424
    graphics [
      x 182.97
      y 232.57
    ]
  ]
  node [
    id 1425
    graphics [
      x 215.27
      y 236.25
    ]
  ]
  node [
    id 1426
    graphics [
      x 233.43
      y 231.18
    ]
  ]
  node [
    id 1427
    graphics [
      x 256.5
      y 226.58
    ]
  ]
  node [
    id 1428
    graphics [
      x 284.25
      y 228.1
    ]
  ]
  node [
    id 1429
    graphics [
      x 309.09
      y 224.8
    ]
  ]
  node [
    id 1430
    graphics [
      x 339.15
      y 221.62
    ]
  ]
  node [
    id 1431
    graphics [
      x 373.34
      y 211.18
    ]
  ]
  node [
    id 1432
    graphics [
      x 395.03
      y 217.29
    ]
  ]
  node [
    id 1433
    graphics [
      x 418.4
      y 207.8
    ]
  ]
  node [
    id 1434
    graphics [
      x 437.16
      y 212.79
    ]
  ]
  node [
    id 1435
    graphics [
      x 470.34
      y 202.68
    ]
  ]
  node [
    id 1436
    graphics [
      x 497.7
      y 189.29
    ]
  ]
  node [
    id 1437
    graphics [
      x 515.22
      y 190.04
    ]
  ]
  node [
    id 1438
    graphics [
      x 540.75
      y 184.49
    ]
  ]
  node [
    id 1439
    graphics [
      x 574.35
      y 173.56
    ]
  ]
  node [
    id 1440
    graphics [
      x -568.16
      y 192.85
    ]
  ]
  node [
    id 1441
    graphics [
      x -537.14
      y 202.43
    ]
  ]
  node [
    id 1442
    graphics [
      x -522.84
      y 205.4
    ]
  ]
  node [
    id 1443
    graphics [
      x -486.8
      y 210.92
    ]
  ]
  node [
    id 1444
    graphics [
      x -462.63
      y 224.24
    ]
  ]
  node [
    id 1445
    graphics [
      x -440.46
      y 233.09
    ]
  ]
  node [
    id 1446
    graphics [
      x -417.55
      y 231.04
    ]
  ]
  node [
    id 1447
    graphics [
      x -390.29
      y 236.44
    ]
  ]
  node [
    id 1448
    graphics [
      x -357.81
      y 244.51
    ]
  ]
  node [
    id 1449
    graphics [
      x -334.46
      y 254.06
    ]
  ]
  node [
    id 1450
    graphics [
      x -304.42
      y 256.45
    ]
  ]
  node [
    id 1451
    graphics [
      x -282.75
      y 250.95
    ]
  ]
  node [
    id 1452
    graphics [
      x -265.0
      y 259.04
    ]
  ]
  node [
    id 1453
    graphics [
      x -229.84
      y 261.51
    ]
  ]
  node [
    id 1454
    graphics [
      x -199.48
      y 264.69
    ]
  ]
  node [
    id 1455
    graphics [
      x -183.32
      y 266.25
    ]
  ]
  node [
    id 1456
    graphics [
      x -159.17
      y 272.13
    ]
  ]
  node [
    id 1457
    graphics [
      x -126.04
      y 268.04
    ]
  ]
  node [
    id 1458
    graphics [
      x -98.93
      y 262.73
    ]
  ]
  node [
    id 1459
    graphics [
      x -80.3
      y 267.72
    ]
  ]
  node [
    id 1460
    graphics [
      x -50.4
      y 271.61
    ]
  ]
  node [
    id 1461
    graphics [
      x -24.63
      y 269.78
    ]
  ]
  node [
    id 1462
    graphics [
      x 0.48
      y 276.27
    ]
  ]
  node [
    id 1463
    graphics [
      x 26.76
      y 266.85
    ]
  ]
  node [
    id 1464
    graphics [
      x 52.37
      y 279.87
    ]
  ]
  node [
    id 1465
    graphics [
      x 75.79
      y 274.59
    ]
  ]
  node [
    id 1466
    graphics [
      x 106.13
      y 276.99
    ]
  ]
  node [
    id 1467
    graphics [
      x 124.2
      y 271.62
    ]
  ]
  node [
    id 1468
    graphics [
      x 156.89
      y 264.14
    ]
  ]
  node [
    id 1469
    graphics [
      x 175.64
      y 260.74
    ]
  ]
  node [
    id 1470
    graphics [
      x 211.19
      y 267.84
    ]
  ]
  node [
    id 1471
    graphics [
      x 235.54
      y 268.29
    ]
  ]
  node [
    id 1472
    graphics [
      x 260.73
      y 253.12
    ]
  ]
  node [
    id 1473
    graphics [
      x 279.99
      y 256.53
    ]
  ]
  node [
    id 1474
    graphics [
      x 305.24
      y 246.92
    ]
  ]
  node [
    id 1475
    graphics [
      x 337.68
      y 253.36
    ]
  ]
  node [
    id 1476
    graphics [
      x 361.53
      y 246.81
    ]
  ]
  node [
    id 1477
    graphics [
      x 390.16
      y 238.71
    ]
  ]
  node [
    id 1478
    graphics [
      x 408.75
      y 240.76
    ]
  ]
  node [
    id 1479
    graphics [
      x 431.7
      y 235.04
    ]
  ]
  node [
    id 1480
    graphics [
      x 461.47
      y 220.73
    ]
  ]
  node [
    id 1481
    graphics [
      x 491.97
      y 219.97
    ]
  ]
  node [
    id 1482
    graphics [
      x 519.46
      y 202.71
    ]
  ]
  node [
    id 1483
    graphics [
      x 537.85
      y 202.85
    ]
  ]
  node [
    id 1484
    graphics [
      x 568.16
      y 192.85
    ]
  ]
  node [
    id 1485
    graphics [
      x -561.25
      y 212.13
    ]
  ]
  node [
    id 1486
    graphics [
      x -533.3
      y 226.18
    ]
  ]
  node [
    id 1487
    graphics [
      x -512.51
      y 223.47
    ]
  ]
  node [
    id 1488
    graphics [
      x -490.69
      y 232.98
    ]
  ]
  node [
    id 1489
    graphics [
      x -451.39
      y 249.76
    ]
  ]
  node [
    id 1490
    graphics [
      x -430.8
      y 248.87
    ]
  ]
  node [
    id 1491
    graphics [
      x -404.26
      y 260.3
    ]
  ]
  node [
    id 1492
    graphics [
      x -383.22
      y 256.89
    ]
  ]
  node [
    id 1493
    graphics [
      x -351.1
      y 271.36
    ]
  ]
  node [
    id 1494
    graphics [
      x -334.08
      y 276.96
    ]
  ]
  node [
    id 1495
    graphics [
      x -310.04
      y 279.62
    ]
  ]
  node [
    id 1496
    graphics [
      x -284.47
      y 276.67
    ]
  ]
  node [
    id 1497
    graphics [
      x -250.62
      y 282.48
    ]
  ]
  node [
    id 1498
    graphics [
      x -227.44
      y 284.2
    ]
  ]
  node [
    id 1499
    graphics [
      x -207.07
      y 295.63
    ]
  ]
  node [
    id 1500
    graphics [
      x -180.43
      y 290.46
    ]
  ]
  node [
    id 1501
    graphics [
      x -150.29
      y 301.35
    ]
  ]
  node [
    id 1502
    graphics [
      x -125.4
      y 298.04
    ]
  ]
  node [
    id 1503
    graphics [
      x -95.76
      y 291.66
    ]
  ]
  node [
    id 1504
    graphics [
      x -70.52
      y 302.78
    ]
  ]
  node [
    id 1505
    graphics [
      x -57.22
      y 295.03
    ]
  ]
  node [
    id 1506
    graphics [
      x -23.82
      y 297.67
    ]
  ]
  node [
    id 1507
    graphics [
      x 6.34
      y 294.59
    ]
  ]
  node [
    id 1508
    graphics [
      x 28.88
      y 306.06
    ]
  ]
  node [
    id 1509
    graphics [
      x 57.12
      y 296.78
    ]
  ]
  node [
    id 1510
    graphics [
      x 78.17
      y 304.94
    ]
  ]
  node [
    id 1511
    graphics [
      x 106.41
      y 303.94
    ]
  ]
  node [
    id 1512
    graphics [
      x 125.02
      y 295.31
    ]
  ]
  node [
    id 1513
    graphics [
      x 152.09
      y 301.28
    ]
  ]
  node [
    id 1514
    graphics [
      x 173.28
      y 288.93
    ]
  ]
  node [
    id 1515
    graphics [
      x 207.58
      y 293.79
    ]
  ]
  node [
    id 1516
    graphics [
      x 225.91
      y 291.71
    ]
  ]
  node [
    id 1517
    graphics [
      x 250.43
      y 286.03
    ]
  ]
  node [
    id 1518
    graphics [
      x 272.59
      y 286.17
    ]
  ]
  node [
    id 1519
    graphics [
      x 309.15
      y 274.81
    ]
  ]
  node [
    id 1520
    graphics [
      x 327.67
      y 267.21
    ]
  ]
  node [
    id 1521
    graphics [
      x 363.98
      y 268.88
    ]
  ]
  node [
    id 1522
    graphics [
      x 385.48
      y 264.76
    ]
  ]
  node [
    id 1523
    graphics [
      x 409.68
      y 255.05
    ]
  ]
  node [
    id 1524
    graphics [
      x 435.57
      y 249.31
    ]
  ]
  node [
    id 1525
    graphics [
      x 461.36
      y 241.23
    ]
  ]
  node [
    id 1526
    graphics [
      x 478.08
      y 243.97
    ]
  ]
  node [
    id 1527
    graphics [
      x 514.87
      y 227.96
    ]
  ]
  node [
    id 1528
    graphics [
      x 531.56
      y 222.19
    ]
  ]
  node [
    id 1529
    graphics [
      x 561.25
      y 212.13
    ]
  ]
  node [
    id 1530
    graphics [
      x -553.58
      y 231.42
    ]
  ]
  node [
    id 1531
    graphics [
      x -536.11
      y 234.33
    ]
  ]
  node [
    id 1532
    graphics [
      x -497.24
      y 249.96
    ]
  ]
  node [
    id 1533
    graphics [
      x -485.7
      y 256.08
    ]
  ]
  node [
    id 1534
    graphics [
      x -453.63
      y 269.96
    ]
  ]
  node [
    id 1535
    graphics [
      x -420.07
      y 279.89
    ]
  ]
  node [
    id 1536
    graphics [
      x -396.93
      y 275.72
    ]
  ]
  node [
    id 1537
    graphics [
      x -377.0
      y 282.52
    ]
  ]
  node [
    id 1538
    graphics [
      x -356.12
      y 289.21
    ]
  ]
  node [
    id 1539
    graphics [
      x -326.03
      y 302.84
    ]
  ]
  node [
    id 1540
    graphics [
      x -297.75
      y 298.28
    ]
  ]
  node [
    id 1541
    graphics [
      x -273.76
      y 305.11
    ]
  ]
  node [
    id 1542
    graphics [
      x -245.15
      y 310.17
    ]
  ]
  node [
    id 1543
    graphics [
      x -233.28
      y 314.22
    ]
  ]
  node [
    id 1544
    graphics [
      x -199.65
      y 322.75
    ]
  ]
  node [
    id 1545
    graphics [
      x -168.49
      y 325.75
    ]
  ]
  node [
    id 1546
    graphics [
      x -149.8
      y 327.87
    ]
  ]
  node [
    id 1547
    graphics [
      x -125.92
      y 328.21
    ]
  ]
  node [
    id 1548
    graphics [
      x -102.91
      y 321.71
    ]
  ]
  node [
    id 1549
    graphics [
      x -80.27
      y 329.35
    ]
  ]
  node [
    id 1550
    graphics [
      x -45.7
      y 320.69
    ]
  ]
  node [
    id 1551
    graphics [
      x -26.59
      y 326.97
    ]
  ]
  node [
    id 1552
    graphics [
      x -7.5
      y 332.59
    ]
  ]
  node [
    id 1553
    graphics [
      x 24.81
      y 323.86
    ]
  ]
  node [
    id 1554
    graphics [
      x 45.29
      y 326.58
    ]
  ]
  node [
    id 1555
    graphics [
      x 70.37
      y 322.8
    ]
  ]
  node [
    id 1556
    graphics [
      x 103.58
      y 317.65
    ]
  ]
  node [
    id 1557
    graphics [
      x 132.46
      y 323.07
    ]
  ]
  node [
    id 1558
    graphics [
      x 154.64
      y 328.52
    ]
  ]
  node [
    id 1559
    graphics [
      x 176.23
      y 318.9
    ]
  ]
  node [
    id 1560
    graphics [
      x 203.99
      y 319.31
    ]
  ]
  node [
    id 1561
    graphics [
      x 226.46
      y 311.6
    ]
  ]
  node [
    id 1562
    graphics [
      x 249.06
      y 302.73
    ]
  ]
  node [
    id 1563
    graphics [
      x 272.55
      y 310.1
    ]
  ]
  node [
    id 1564
    graphics [
      x 308.23
      y 300.88
    ]
  ]
  node [
    id 1565
    graphics [
      x 319.59
      y 300.79
    ]
  ]
  node [
    id 1566
    graphics [
      x 351.79
      y 294.6
    ]
  ]
  node [
    id 1567
    graphics [
      x 379.58
      y 284.12
    ]
  ]
  node [
    id 1568
    graphics [
      x 401.57
      y 276.51
    ]
  ]
  node [
    id 1569
    graphics [
      x 419.72
      y 278.38
    ]
  ]
  node [
    id 1570
    graphics [
      x 447.98
      y 273.86
    ]
  ]
  node [
    id 1571
    graphics [
      x 479.15
      y 263.3
    ]
  ]
  node [
    id 1572
    graphics [
      x 495.85
      y 254.02
    ]
  ]
  node [
    id 1573
    graphics [
      x 536.49
      y 233.99
    ]
  ]
  node [
    id 1574
    graphics [
      x 553.58
      y 231.42
    ]
  ]
  node [
    id 1575
    graphics [
      x -545.11
      y 250.7
    ]
  ]
  node [
    id 1576
    graphics [
      x -515.59
      y 258.56
    ]
  ]
  node [
    id 1577
    graphics [
      x -500.75
      y 269.09
    ]
  ]
  node [
    id 1578
    graphics [
      x -475.73
      y 275.7
    ]
  ]
  node [
    id 1579
    graphics [
      x -438.72
      y 291.83
    ]
  ]
  node [
    id 1580
    graphics [
      x -428.51
      y 293.94
    ]
  ]
  node [
    id 1581
    graphics [
      x -393.21
      y 308.93
    ]
  ]
  node [
    id 1582
    graphics [
      x -365.36
      y 314.35
    ]
  ]
  node [
    id 1583
    graphics [
      x -347.96
      y 313.81
    ]
  ]
  node [
    id 1584
    graphics [
      x -316.0
      y 317.48
    ]
  ]
  node [
    id 1585
    graphics [
      x -296.78
      y 333.29
    ]
  ]
  node [
    id 1586
    graphics [
      x -271.19
      y 332.61
    ]
  ]
  node [
    id 1587
    graphics [
      x -242.81
      y 329.08
    ]
  ]
  node [
    id 1588
    graphics [
      x -216.71
      y 333.9
    ]
  ]
  node [
    id 1589
    graphics [
      x -194.67
      y 343.8
    ]
  ]
  node [
    id 1590
    graphics [
      x -172.73
      y 347.64
    ]
  ]
  node [
    id 1591
    graphics [
      x -147.08
      y 350.23
    ]
  ]
  node [
    id 1592
    graphics [
      x -117.81
      y 357.1
    ]
  ]
  node [
    id 1593
    graphics [
      x -99.87
      y 347.26
    ]
  ]
  node [
    id 1594
    graphics [
      x -75.4
      y 345.56
    ]
  ]
  node [
    id 1595
    graphics [
      x -44.03
      y 352.86
    ]
  ]
  node [
    id 1596
    graphics [
      x -19.52
      y 350.07
    ]
  ]
  node [
    id 1597
    graphics [
      x 0.14
      y 361.13
    ]
  ]
  node [
    id 1598
    graphics [
      x 17.7
      y 357.74
    ]
  ]
  node [
    id 1599
    graphics [
      x 44.26
      y 350.77
    ]
  ]
  node [
    id 1600
    graphics [
      x 68.59
      y 357.09
    ]
  ]
  node [
    id 1601
    graphics [
      x 99.08
      y 346.01
    ]
  ]
  node [
    id 1602
    graphics [
      x 117.01
      y 350.02
    ]
  ]
  node [
    id 1603
    graphics [
      x 147.92
      y 352.4
    ]
  ]
  node [
    id 1604
    graphics [
      x 179.26
      y 351.26
    ]
  ]
  node [
    id 1605
    graphics [
      x 204.51
      y 339.88
    ]
  ]
  node [
    id 1606
    graphics [
      x 225.32
      y 340.03
    ]
  ]
  node [
    id 1607
    graphics [
      x 251.86
      y 329.9
    ]
  ]
  node [
    id 1608
    graphics [
      x 278.63
      y 335.19
    ]
  ]
  node [
    id 1609
    graphics [
      x 301.77
      y 325.1
    ]
  ]
  node [
    id 1610
    graphics [
      x 319.59
      y 315.83
    ]
  ]
  node [
    id 1611
    graphics [
      x 347.5
      y 318.27
    ]
  ]
  node [
    id 1612
    graphics [
      x 376.92
      y 315.51
    ]
  ]
  node [
    id 1613
    graphics [
      x 392.9
      y 308.26
    ]
  ]
  node [
    id 1614
    graphics [
      x 422.65
      y 299.96
    ]
  ]
  node [
    id 1615
    graphics [
      x 440.61
      y 287.46
    ]
  ]
  node [
    id 1616
    graphics [
      x 471.78
      y 285.26
    ]
  ]
  node [
    id 1617
    graphics [
      x 487.35
      y 278.29
    ]
  ]
  node [
    id 1618
    graphics [
      x 520.19
      y 263.34
    ]
  ]
  node [
    id 1619
    graphics [
      x 545.11
      y 250.7
    ]
  ]
  node [
    id 1620
    graphics [
      x -535.82
      y 269.99
    ]
  ]
  node [
    id 1621
    graphics [
      x -509.63
      y 286.4
    ]
  ]
  node [
    id 1622
    graphics [
      x -485.99
      y 296.5
    ]
  ]
  node [
    id 1623
    graphics [
      x -455.89
      y 309.39
    ]
  ]
  node [
    id 1624
    graphics [
      x -441.53
      y 305.02
    ]
  ]
  node [
    id 1625
    graphics [
      x -411.01
      y 322.89
    ]
  ]
  node [
    id 1626
    graphics [
      x -393.26
      y 324.61
    ]
  ]
  node [
    id 1627
    graphics [
      x -357.95
      y 341.66
    ]
  ]
  node [
    id 1628
    graphics [
      x -346.66
      y 343.86
    ]
  ]
  node [
    id 1629
    graphics [
      x -321.38
      y 352.38
    ]
  ]
  node [
    id 1630
    graphics [
      x -289.8
      y 356.81
    ]
  ]
  node [
    id 1631
    graphics [
      x -265.15
      y 355.44
    ]
  ]
  node [
    id 1632
    graphics [
      x -243.63
      y 356.96
    ]
  ]
  node [
    id 1633
    graphics [
      x -216.07
      y 359.93
    ]
  ]
  node [
    id 1634
    graphics [
      x -195.77
      y 362.3
    ]
  ]
  node [
    id 1635
    graphics [
      x -172.07
      y 379.25
    ]
  ]
  node [
    id 1636
    graphics [
      x -152.36
      y 373.27
    ]
  ]
  node [
    id 1637
    graphics [
      x -119.33
      y 371.29
    ]
  ]
  node [
    id 1638
    graphics [
      x -92.28
      y 372.18
    ]
  ]
  node [
    id 1639
    graphics [
      x -68.0
      y 373.58
    ]
  ]
  node [
    id 1640
    graphics [
      x -45.3
      y 387.52
    ]
  ]
  node [
    id 1641
    graphics [
      x -26.58
      y 379.99
    ]
  ]
  node [
    id 1642
    graphics [
      x -2.86
      y 384.22
    ]
  ]
  node [
    id 1643
    graphics [
      x 27.61
      y 378.65
    ]
  ]
  node [
    id 1644
    graphics [
      x 50.66
      y 373.01
    ]
  ]
  node [
    id 1645
    graphics [
      x 70.01
      y 373.28
    ]
  ]
  node [
    id 1646
    graphics [
      x 94.79
      y 376.04
    ]
  ]
  node [
    id 1647
    graphics [
      x 120.84
      y 380.45
    ]
  ]
  node [
    id 1648
    graphics [
      x 145.6
      y 380.75
    ]
  ]
  node [
    id 1649
    graphics [
      x 167.14
      y 365.43
    ]
  ]
  node [
    id 1650
    graphics [
      x 192.26
      y 368.07
    ]
  ]
  node [
    id 1651
    graphics [
      x 221.48
      y 361.46
    ]
  ]
  node [
    id 1652
    graphics [
      x 243.97
      y 368.05
    ]
  ]
  node [
    id 1653
    graphics [
      x 267.0
      y 362.41
    ]
  ]
  node [
    id 1654
    graphics [
      x 283.86
      y 360.67
    ]
  ]
  node [
    id 1655
    graphics [
      x 320.3
      y 352.09
    ]
  ]
  node [
    id 1656
    graphics [
      x 339.03
      y 344.94
    ]
  ]
  node [
    id 1657
    graphics [
      x 364.66
      y 331.73
    ]
  ]
  node [
    id 1658
    graphics [
      x 391.35
      y 329.37
    ]
  ]
  node [
    id 1659
    graphics [
      x 407.63
      y 319.81
    ]
  ]
  node [
    id 1660
    graphics [
      x 431.89
      y 315.99
    ]
  ]
  node [
    id 1661
    graphics [
      x 467.78
      y 300.57
    ]
  ]
  node [
    id 1662
    graphics [
      x 481.32
      y 299.33
    ]
  ]
  node [
    id 1663
    graphics [
      x 508.0
      y 285.11
    ]
  ]
  node [
    id 1664
    graphics [
      x 535.82
      y 269.99
    ]
  ]
  node [
    id 1665
    graphics [
      x -525.66
      y 289.27
    ]
  ]
  node [
    id 1666
    graphics [
      x -505.78
      y 299.93
    ]
  ]
  node [
    id 1667
    graphics [
      x -473.33
      y 311.92
    ]
  ]
  node [
    id 1668
    graphics [
      x -454.37
      y 323.72
    ]
  ]
  node [
    id 1669
    graphics [
      x -429.6
      y 328.94
    ]
  ]
  node [
    id 1670
    graphics [
      x -401.62
      y 342.98
    ]
  ]
  node [
    id 1671
    graphics [
      x -388.94
      y 344.0
    ]
  ]
  node [
    id 1672
    graphics [
      x -357.65
      y 361.35
    ]
  ]
  node [
    id 1673
    graphics [
      x -334.31
      y 367.56
    ]
  ]
  node [
    id 1674
    graphics [
      x -309.37
      y 370.44
    ]
  ]
  node [
    id 1675
    graphics [
      x -282.9
      y 384.75
    ]
  ]
  node [
    id 1676
    graphics [
      x -267.63
      y 383.2
    ]
  ]
  node [
    id 1677
    graphics [
      x -240.47
      y 387.5
    ]
  ]
  node [
    id 1678
    graphics [
      x -220.47
      y 390.48
    ]
  ]
  node [
    id 1679
    graphics [
      x -196.95
      y 400.21
    ]
  ]
  node [
    id 1680
    graphics [
      x -161.89
      y 404.11
    ]
  ]
  node [
    id 1681
    graphics [
      x -145.18
      y 407.28
    ]
  ]
  node [
    id 1682
    graphics [
      x -114.35
      y 400.82
    ]
  ]
  node [
    id 1683
    graphics [
      x -94.51
      y 405.43
    ]
  ]
  node [
    id 1684
    graphics [
      x -72.36
      y 401.51
    ]
  ]
  node [
    id 1685
    graphics [
      x -53.27
      y 412.21
    ]
  ]
  node [
    id 1686
    graphics [
      x -30.2
      y 405.89
    ]
  ]
  node [
    id 1687
    graphics [
      x 6.56
      y 417.13
    ]
  ]
  node [
    id 1688
    graphics [
      x 16.87
      y 414.76
    ]
  ]
  node [
    id 1689
    graphics [
      x 53.4
      y 411.0
    ]
  ]
  node [
    id 1690
    graphics [
      x 70.09
      y 404.28
    ]
  ]
  node [
    id 1691
    graphics [
      x 98.08
      y 410.98
    ]
  ]
  node [
    id 1692
    graphics [
      x 114.0
      y 412.15
    ]
  ]
  node [
    id 1693
    graphics [
      x 149.69
      y 399.52
    ]
  ]
  node [
    id 1694
    graphics [
      x 168.49
      y 401.41
    ]
  ]
  node [
    id 1695
    graphics [
      x 189.1
      y 395.04
    ]
  ]
  node [
    id 1696
    graphics [
      x 221.56
      y 387.96
    ]
  ]
  node [
    id 1697
    graphics [
      x 240.96
      y 393.8
    ]
  ]
  node [
    id 1698
    graphics [
      x 260.19
      y 384.11
    ]
  ]
  node [
    id 1699
    graphics [
      x 284.64
      y 372.74
    ]
  ]
  node [
    id 1700
    graphics [
      x 302.59
      y 377.74
    ]
  ]
  node [
    id 1701
    graphics [
      x 339.7
      y 365.46
    ]
  ]
  node [
    id 1702
    graphics [
      x 354.56
      y 355.29
    ]
  ]
  node [
    id 1703
    graphics [
      x 381.17
      y 351.68
    ]
  ]
  node [
    id 1704
    graphics [
      x 406.23
      y 347.27
    ]
  ]
  node [
    id 1705
    graphics [
      x 433.16
      y 328.85
    ]
  ]
  node [
    id 1706
    graphics [
      x 448.24
      y 330.14
    ]
  ]
  node [
    id 1707
    graphics [
      x 483.58
      y 307.61
    ]
  ]
  node [
    id 1708
    graphics [
      x 499.1
      y 301.31
    ]
  ]
  node [
    id 1709
    graphics [
      x 525.66
      y 289.27
    ]
  ]
  node [
    id 1710
    graphics [
      x -514.58
      y 308.56
    ]
  ]
  node [
    id 1711
    graphics [
      x -488.3
      y 325.75
    ]
  ]
  node [
    id 1712
    graphics [
      x -460.45
      y 339.62
    ]
  ]
  node [
    id 1713
    graphics [
      x -437.78
      y 350.64
    ]
  ]
  node [
    id 1714
    graphics [
      x -415.91
      y 362.62
    ]
  ]
  node [
    id 1715
    graphics [
      x -394.84
      y 360.73
    ]
  ]
  node [
    id 1716
    graphics [
      x -370.7
      y 370.67
    ]
  ]
  node [
    id 1717
    graphics [
      x -351.62
      y 388.05
    ]
  ]
  node [
    id 1718
    graphics [
      x -326.54
      y 384.99
    ]
  ]
  node [
    id 1719
    graphics [
      x -309.65
      y 395.83
    ]
  ]
  node [
    id 1720
    graphics [
      x -279.8
      y 404.53
    ]
  ]
  node [
    id 1721
    graphics [
      x -257.36
      y 405.46
    ]
  ]
  node [
    id 1722
    graphics [
      x -238.97
      y 415.86
    ]
  ]
  node [
    id 1723
    graphics [
      x -206.53
      y 417.35
    ]
  ]
  node [
    id 1724
    graphics [
      x -193.4
      y 421.91
    ]
  ]
  node [
    id 1725
    graphics [
      x -163.84
      y 423.3
    ]
  ]
  node [
    id 1726
    graphics [
      x -146.81
      y 425.4
    ]
  ]
  node [
    id 1727
    graphics [
      x -117.96
      y 427.65
    ]
  ]
  node [
    id 1728
    graphics [
      x -98.78
      y 427.79
    ]
  ]
  node [
    id 1729
    graphics [
      x -71.17
      y 436.06
    ]
  ]
  node [
    id 1730
    graphics [
      x -41.2
      y 428.44
    ]
  ]
  node [
    id 1731
    graphics [
      x -20.19
      y 439.68
    ]
  ]
  node [
    id 1732
    graphics [
      x 0.65
      y 439.15
    ]
  ]
  node [
    id 1733
    graphics [
      x 18.93
      y 433.69
    ]
  ]
  node [
    id 1734
    graphics [
      x 53.92
      y 428.06
    ]
  ]
  node [
    id 1735
    graphics [
      x 71.44
      y 435.42
    ]
  ]
  node [
    id 1736
    graphics [
      x 98.87
      y 426.0
    ]
  ]
  node [
    id 1737
    graphics [
      x 120.84
      y 433.78
    ]
  ]
  node [
    id 1738
    graphics [
      x 142.72
      y 427.44
    ]
  ]
  node [
    id 1739
    graphics [
      x 166.24
      y 420.17
    ]
  ]
  node [
    id 1740
    graphics [
      x 186.16
      y 424.86
    ]
  ]
  node [
    id 1741
    graphics [
      x 215.33
      y 419.92
    ]
  ]
  node [
    id 1742
    graphics [
      x 238.56
      y 408.17
    ]
  ]
  node [
    id 1743
    graphics [
      x 250.48
      y 416.38
    ]
  ]
  node [
    id 1744
    graphics [
      x 280.57
      y 396.17
    ]
  ]
  node [
    id 1745
    graphics [
      x 308.36
      y 401.72
    ]
  ]
  node [
    id 1746
    graphics [
      x 329.15
      y 383.6
    ]
  ]
  node [
    id 1747
    graphics [
      x 354.41
      y 380.58
    ]
  ]
  node [
    id 1748
    graphics [
      x 378.65
      y 367.4
    ]
  ]
  node [
    id 1749
    graphics [
      x 404.99
      y 358.63
    ]
  ]
  node [
    id 1750
    graphics [
      x 413.9
      y 361.69
    ]
  ]
  node [
    id 1751
    graphics [
      x 445.72
      y 340.67
    ]
  ]
  node [
    id 1752
    graphics [
      x 472.42
      y 331.05
    ]
  ]
  node [
    id 1753
    graphics [
      x 486.84
      y 327.87
    ]
  ]
  node [
    id 1754
    graphics [
      x 514.58
      y 308.56
    ]
  ]
  node [
    id 1755
    graphics [
      x -502.51
      y 327.84
    ]
  ]
  node [
    id 1756
    graphics [
      x -484.88
      y 336.29
    ]
  ]
  node [
    id 1757
    graphics [
      x -459.71
      y 357.77
    ]
  ]
  node [
    id 1758
    graphics [
      x -431.15
      y 372.08
    ]
  ]
  node [
    id 1759
    graphics [
      x -412.23
      y 381.41
    ]
  ]
  node [
    id 1760
    graphics [
      x -392.86
      y 382.73
    ]
  ]
  node [
    id 1761
    graphics [
      x -363.2
      y 402.86
    ]
  ]
  node [
    id 1762
    graphics [
      x -339.19
      y 405.9
    ]
  ]
  node [
    id 1763
    graphics [
      x -327.8
      y 405.82
    ]
  ]
  node [
    id 1764
    graphics [
      x -291.86
      y 429.28
    ]
  ]
  node [
    id 1765
    graphics [
      x -277.11
      y 428.78
    ]
  ]
  node [
    id 1766
    graphics [
      x -246.9
      y 431.54
    ]
  ]
  node [
    id 1767
    graphics [
      x -226.9
      y 441.9
    ]
  ]
  node [
    id 1768
    graphics [
      x -207.63
      y 450.69
    ]
  ]
  node [
    id 1769
    graphics [
      x -188.26
      y 450.89
    ]
  ]
  node [
    id 1770
    graphics [
      x -155.36
      y 457.62
    ]
  ]
  node [
    id 1771
    graphics [
      x -141.57
      y 453.68
    ]
  ]
  node [
    id 1772
    graphics [
      x -118.87
      y 456.98
    ]
  ]
  node [
    id 1773
    graphics [
      x -91.93
      y 462.49
    ]
  ]
  node [
    id 1774
    graphics [
      x -67.77
      y 454.51
    ]
  ]
  node [
    id 1775
    graphics [
      x -48.52
      y 466.6
    ]
  ]
  node [
    id 1776
    graphics [
      x -24.67
      y 468.66
    ]
  ]
  node [
    id 1777
    graphics [
      x -3.48
      y 464.55
    ]
  ]
  node [
    id 1778
    graphics [
      x 20.54
      y 455.66
    ]
  ]
  node [
    id 1779
    graphics [
      x 45.83
      y 463.26
    ]
  ]
  node [
    id 1780
    graphics [
      x 66.71
      y 464.8
    ]
  ]
  node [
    id 1781
    graphics [
      x 89.37
      y 460.17
    ]
  ]
  node [
    id 1782
    graphics [
      x 117.54
      y 464.93
    ]
  ]
  node [
    id 1783
    graphics [
      x 142.85
      y 451.86
    ]
  ]
  node [
    id 1784
    graphics [
      x 164.17
      y 450.72
    ]
  ]
  node [
    id 1785
    graphics [
      x 181.22
      y 455.34
    ]
  ]
  node [
    id 1786
    graphics [
      x 209.13
      y 444.85
    ]
  ]
  node [
    id 1787
    graphics [
      x 232.76
      y 441.24
    ]
  ]
  node [
    id 1788
    graphics [
      x 253.53
      y 432.04
    ]
  ]
  node [
    id 1789
    graphics [
      x 276.14
      y 421.7
    ]
  ]
  node [
    id 1790
    graphics [
      x 300.98
      y 413.32
    ]
  ]
  node [
    id 1791
    graphics [
      x 315.93
      y 416.19
    ]
  ]
  node [
    id 1792
    graphics [
      x 346.0
      y 409.43
    ]
  ]
  node [
    id 1793
    graphics [
      x 368.35
      y 390.96
    ]
  ]
  node [
    id 1794
    graphics [
      x 389.05
      y 392.87
    ]
  ]
  node [
    id 1795
    graphics [
      x 411.96
      y 380.63
    ]
  ]
  node [
    id 1796
    graphics [
      x 434.83
      y 364.46
    ]
  ]
  node [
    id 1797
    graphics [
      x 466.57
      y 346.08
    ]
  ]
  node [
    id 1798
    graphics [
      x 484.55
      y 339.93
    ]
  ]
  node [
    id 1799
    graphics [
      x 502.51
      y 327.84
    ]
  ]
  node [
    id 1800
    graphics [
      x -489.39
      y 347.13
    ]
  ]
  node [
    id 1801
    graphics [
      x -469.15
      y 359.2
    ]
  ]
  node [
    id 1802
    graphics [
      x -441.14
      y 380.3
    ]
  ]
  node [
    id 1803
    graphics [
      x -428.28
      y 385.44
    ]
  ]
  node [
    id 1804
    graphics [
      x -400.2
      y 400.45
    ]
  ]
  node [
    id 1805
    graphics [
      x -383.62
      y 410.24
    ]
  ]
  node [
    id 1806
    graphics [
      x -351.04
      y 420.9
    ]
  ]
  node [
    id 1807
    graphics [
      x -334.68
      y 428.72
    ]
  ]
  node [
    id 1808
    graphics [
      x -313.59
      y 442.92
    ]
  ]
  node [
    id 1809
    graphics [
      x -295.65
      y 438.69
    ]
  ]
  node [
    id 1810
    graphics [
      x -272.36
      y 444.59
    ]
  ]
  node [
    id 1811
    graphics [
      x -244.34
      y 455.23
    ]
  ]
  node [
    id 1812
    graphics [
      x -217.31
      y 470.7
    ]
  ]
  node [
    id 1813
    graphics [
      x -196.53
      y 466.57
    ]
  ]
  node [
    id 1814
    graphics [
      x -178.61
      y 468.85
    ]
  ]
  node [
    id 1815
    graphics [
      x -152.14
      y 472.33
    ]
  ]
  node [
    id 1816
    graphics [
      x -130.91
      y 485.02
    ]
  ]
  node [
    id 1817
    graphics [
      x -111.98
      y 485.34
    ]
  ]
  node [
    id 1818
    graphics [
      x -91.27
      y 478.68
    ]
  ]
  node [
    id 1819
    graphics [
      x -73.81
      y 481.18
    ]
  ]
  node [
    id 1820
    graphics [
      x -42.55
      y 482.09
    ]
  ]
  node [
    id 1821
    graphics [
      x -18.3
      y 492.42
    ]
  ]
  node [
    id 1822
    graphics [
      x 5.1
      y 496.77
    ]
  ]
  node [
    id 1823
    graphics [
      x 22.01
      y 494.35
    ]
  ]
  node [
    id 1824
    graphics [
      x 43.14
      y 485.06
    ]
  ]
  node [
    id 1825
    graphics [
      x 61.42
      y 494.48
    ]
  ]
  node [
    id 1826
    graphics [
      x 83.8
      y 481.34
    ]
  ]
  node [
    id 1827
    graphics [
      x 109.51
      y 477.7
    ]
  ]
  node [
    id 1828
    graphics [
      x 132.02
      y 487.57
    ]
  ]
  node [
    id 1829
    graphics [
      x 159.38
      y 474.72
    ]
  ]
  node [
    id 1830
    graphics [
      x 181.16
      y 473.05
    ]
  ]
  node [
    id 1831
    graphics [
      x 197.51
      y 474.43
    ]
  ]
  node [
    id 1832
    graphics [
      x 218.4
      y 462.45
    ]
  ]
  node [
    id 1833
    graphics [
      x 245.06
      y 466.0
    ]
  ]
  node [
    id 1834
    graphics [
      x 269.61
      y 458.56
    ]
  ]
  node [
    id 1835
    graphics [
      x 288.83
      y 442.24
    ]
  ]
  node [
    id 1836
    graphics [
      x 306.52
      y 436.2
    ]
  ]
  node [
    id 1837
    graphics [
      x 332.82
      y 429.93
    ]
  ]
  node [
    id 1838
    graphics [
      x 359.05
      y 420.54
    ]
  ]
  node [
    id 1839
    graphics [
      x 371.42
      y 414.57
    ]
  ]
  node [
    id 1840
    graphics [
      x 399.0
      y 405.96
    ]
  ]
  node [
    id 1841
    graphics [
      x 420.05
      y 393.3
    ]
  ]
  node [
    id 1842
    graphics [
      x 441.75
      y 381.31
    ]
  ]
  node [
    id 1843
    graphics [
      x 466.97
      y 364.88
    ]
  ]
  node [
    id 1844
    graphics [
      x 489.39
      y 347.13
    ]
  ]
  node [
    id 1845
    graphics [
      x -475.13
      y 366.41
    ]
  ]
  node [
    id 1846
    graphics [
      x -461.91
      y 374.43
    ]
  ]
  node [
    id 1847
    graphics [
      x -437.73
      y 390.26
    ]
  ]
  node [
    id 1848
    graphics [
      x -410.0
      y 412.27
    ]
  ]
  node [
    id 1849
    graphics [
      x -388.75
      y 425.14
    ]
  ]
  node [
    id 1850
    graphics [
      x -369.48
      y 434.25
    ]
  ]
  node [
    id 1851
    graphics [
      x -351.88
      y 438.83
    ]
  ]
  node [
    id 1852
    graphics [
      x -332.24
      y 446.89
    ]
  ]
  node [
    id 1853
    graphics [
      x -307.58
      y 461.66
    ]
  ]
  node [
    id 1854
    graphics [
      x -276.36
      y 469.07
    ]
  ]
  node [
    id 1855
    graphics [
      x -266.35
      y 470.82
    ]
  ]
  node [
    id 1856
    graphics [
      x -234.83
      y 483.07
    ]
  ]
  node [
    id 1857
    graphics [
      x -223.11
      y 486.27
    ]
  ]
  node [
    id 1858
    graphics [
      x -187.16
      y 501.47
    ]
  ]
  node [
    id 1859
    graphics [
      x -170.15
      y 502.72
    ]
  ]
  node [
    id 1860
    graphics [
      x -154.7
      y 502.71
    ]
  ]
  node [
    id 1861
    graphics [
      x -131.91
      y 501.71
    ]
  ]
  node [
    id 1862
    graphics [
      x -112.58
      y 506.81
    ]
  ]
  node [
    id 1863
    graphics [
      x -80.5
      y 516.23
    ]
  ]
  node [
    id 1864
    graphics [
      x -70.84
      y 518.12
    ]
  ]
  node [
    id 1865
    graphics [
      x -48.27
      y 520.62
    ]
  ]
  node [
    id 1866
    graphics [
      x -21.03
      y 512.41
    ]
  ]
  node [
    id 1867
    graphics [
      x 0.88
      y 516.28
    ]
  ]
  node [
    id 1868
    graphics [
      x 22.53
      y 510.83
    ]
  ]
  node [
    id 1869
    graphics [
      x 42.45
      y 516.96
    ]
  ]
  node [
    id 1870
    graphics [
      x 68.63
      y 514.71
    ]
  ]
  node [
    id 1871
    graphics [
      x 84.2
      y 514.45
    ]
  ]
  node [
    id 1872
    graphics [
      x 107.69
      y 508.59
    ]
  ]
  node [
    id 1873
    graphics [
      x 133.08
      y 504.56
    ]
  ]
  node [
    id 1874
    graphics [
      x 153.72
      y 500.85
    ]
  ]
  node [
    id 1875
    graphics [
      x 174.03
      y 498.04
    ]
  ]
  node [
    id 1876
    graphics [
      x 201.48
      y 489.32
    ]
  ]
  node [
    id 1877
    graphics [
      x 213.36
      y 491.74
    ]
  ]
  node [
    id 1878
    graphics [
      x 236.95
      y 486.65
    ]
  ]
  node [
    id 1879
    graphics [
      x 260.58
      y 471.22
    ]
  ]
  node [
    id 1880
    graphics [
      x 286.78
      y 469.17
    ]
  ]
  node [
    id 1881
    graphics [
      x 299.88
      y 466.11
    ]
  ]
  node [
    id 1882
    graphics [
      x 324.51
      y 449.69
    ]
  ]
  node [
    id 1883
    graphics [
      x 338.46
      y 450.59
    ]
  ]
  node [
    id 1884
    graphics [
      x 372.84
      y 427.44
    ]
  ]
  node [
    id 1885
    graphics [
      x 394.97
      y 418.01
    ]
  ]
  node [
    id 1886
    graphics [
      x 411.59
      y 407.33
    ]
  ]
  node [
    id 1887
    graphics [
      x 431.97
      y 397.39
    ]
  ]
  node [
    id 1888
    graphics [
      x 454.59
      y 380.04
    ]
  ]
  node [
    id 1889
    graphics [
      x 475.13
      y 366.41
    ]
  ]
  node [
    id 1890
    graphics [
      x -459.61
      y 385.69
    ]
  ]
  node [
    id 1891
    graphics [
      x -441.93
      y 400.41
    ]
  ]
  node [
    id 1892
    graphics [
      x -420.33
      y 413.74
    ]
  ]
  node [
    id 1893
    graphics [
      x -395.46
      y 432.31
    ]
  ]
  node [
    id 1894
    graphics [
      x -371.55
      y 445.71
    ]
  ]
  node [
    id 1895
    graphics [
      x -357.91
      y 456.32
    ]
  ]
  node [
    id 1896
    graphics [
      x -341.02
      y 459.86
    ]
  ]
  node [
    id 1897
    graphics [
      x -311.61
      y 478.78
    ]
  ]
  node [
    id 1898
    graphics [
      x -290.8
      y 482.8
    ]
  ]
  node [
    id 1899
    graphics [
      x -270.24
      y 494.79
    ]
  ]
  node [
    id 1900
    graphics [
      x -253.38
      y 500.63
    ]
  ]
  node [
    id 1901
    graphics [
      x -225.69
      y 506.51
    ]
  ]
  node [
    id 1902
    graphics [
      x -208.97
      y 520.27
    ]
  ]
  node [
    id 1903
    graphics [
      x -188.71
      y 527.49
    ]
  ]
  node [
    id 1904
    graphics [
      x -162.07
      y 530.06
    ]
  ]
  node [
    id 1905
    graphics [
      x -152.5
      y 528.3
    ]
  ]
  node [
    id 1906
    graphics [
      x -125.58
      y 531.51
    ]
  ]
  node [
    id 1907
    graphics [
      x -103.92
      y 537.76
    ]
  ]
  node [
    id 1908
    graphics [
      x -88.86
      y 532.9
    ]
  ]
  node [
    id 1909
    graphics [
      x -58.63
      y 537.44
    ]
  ]
  node [
    id 1910
    graphics [
      x -41.96
      y 544.36
    ]
  ]
  node [
    id 1911
    graphics [
      x -24.22
      y 541.63
    ]
  ]
  node [
    id 1912
    graphics [
      x -2.02
      y 549.55
    ]
  ]
  node [
    id 1913
    graphics [
      x 16.6
      y 537.66
    ]
  ]
  node [
    id 1914
    graphics [
      x 44.91
      y 537.3
    ]
  ]
  node [
    id 1915
    graphics [
      x 59.92
      y 550.7
    ]
  ]
  node [
    id 1916
    graphics [
      x 89.14
      y 533.02
    ]
  ]
  node [
    id 1917
    graphics [
      x 105.94
      y 534.98
    ]
  ]
  node [
    id 1918
    graphics [
      x 121.19
      y 534.72
    ]
  ]
  node [
    id 1919
    graphics [
      x 148.49
      y 537.53
    ]
  ]
  node [
    id 1920
    graphics [
      x 163.5
      y 524.08
    ]
  ]
  node [
    id 1921
    graphics [
      x 183.06
      y 529.89
    ]
  ]
  node [
    id 1922
    graphics [
      x 205.31
      y 517.13
    ]
  ]
  node [
    id 1923
    graphics [
      x 228.17
      y 504.42
    ]
  ]
  node [
    id 1924
    graphics [
      x 247.9
      y 504.98
    ]
  ]
  node [
    id 1925
    graphics [
      x 274.57
      y 495.64
    ]
  ]
  node [
    id 1926
    graphics [
      x 296.71
      y 486.36
    ]
  ]
  node [
    id 1927
    graphics [
      x 310.85
      y 481.99
    ]
  ]
  node [
    id 1928
    graphics [
      x 329.72
      y 467.65
    ]
  ]
  node [
    id 1929
    graphics [
      x 353.77
      y 453.28
    ]
  ]
  node [
    id 1930
    graphics [
      x 372.4
      y 448.69
    ]
  ]
  node [
    id 1931
    graphics [
      x 398.77
      y 429.25
    ]
  ]
  node [
    id 1932
    graphics [
      x 417.3
      y 419.59
    ]
  ]
  node [
    id 1933
    graphics [
      x 437.04
      y 402.26
    ]
  ]
  node [
    id 1934
    graphics [
      x 459.61
      y 385.69
    ]
  ]
  node [
    id 1935
    graphics [
      x -442.71
      y 404.98
    ]
  ]
  node [
    id 1936
    graphics [
      x -428.5
      y 417.56
    ]
  ]
  node [
    id 1937
    graphics [
      x -398.06
      y 444.45
    ]
  ]
  node [
    id 1938
    graphics [
      x -373.04
      y 463.0
    ]
  ]
  node [
    id 1939
    graphics [
      x -360.89
      y 467.61
    ]
  ]
  node [
    id 1940
    graphics [
      x -333.42
      y 488.93
    ]
  ]
  node [
    id 1941
    graphics [
      x -325.59
      y 489.81
    ]
  ]
  node [
    id 1942
    graphics [
      x -308.55
      y 495.19
    ]
  ]
  node [
    id 1943
    graphics [
      x -277.54
      y 513.67
    ]
  ]
  node [
    id 1944
    graphics [
      x -262.75
      y 524.14
    ]
  ]
  node [
    id 1945
    graphics [
      x -240.92
      y 526.62
    ]
  ]
  node [
    id 1946
    graphics [
      x -216.67
      y 543.47
    ]
  ]
  node [
    id 1947
    graphics [
      x -203.93
      y 540.53
    ]
  ]
  node [
    id 1948
    graphics [
      x -178.41
      y 546.77
    ]
  ]
  node [
    id 1949
    graphics [
      x -167.86
      y 547.2
    ]
  ]
  node [
    id 1950
    graphics [
      x -137.36
      y 555.75
    ]
  ]
  node [
    id 1951
    graphics [
      x -116.84
      y 564.42
    ]
  ]
  node [
    id 1952
    graphics [
      x -95.66
      y 559.6
    ]
  ]
  node [
    id 1953
    graphics [
      x -83.4
      y 569.42
    ]
  ]
  node [
    id 1954
    graphics [
      x -59.81
      y 567.28
    ]
  ]
  node [
    id 1955
    graphics [
      x -46.08
      y 566.2
    ]
  ]
  node [
    id 1956
    graphics [
      x -22.76
      y 574.87
    ]
  ]
  node [
    id 1957
    graphics [
      x 3.88
      y 567.78
    ]
  ]
  node [
    id 1958
    graphics [
      x 25.93
      y 572.15
    ]
  ]
  node [
    id 1959
    graphics [
      x 34.28
      y 579.0
    ]
  ]
  node [
    id 1960
    graphics [
      x 56.85
      y 576.03
    ]
  ]
  node [
    id 1961
    graphics [
      x 74.86
      y 569.06
    ]
  ]
  node [
    id 1962
    graphics [
      x 101.27
      y 567.9
    ]
  ]
  node [
    id 1963
    graphics [
      x 118.48
      y 562.4
    ]
  ]
  node [
    id 1964
    graphics [
      x 136.72
      y 553.89
    ]
  ]
  node [
    id 1965
    graphics [
      x 164.1
      y 559.5
    ]
  ]
  node [
    id 1966
    graphics [
      x 175.34
      y 555.65
    ]
  ]
  node [
    id 1967
    graphics [
      x 199.42
      y 539.32
    ]
  ]
  node [
    id 1968
    graphics [
      x 227.72
      y 529.1
    ]
  ]
  node [
    id 1969
    graphics [
      x 246.07
      y 526.6
    ]
  ]
  node [
    id 1970
    graphics [
      x 262.78
      y 514.07
    ]
  ]
  node [
    id 1971
    graphics [
      x 287.01
      y 506.15
    ]
  ]
  node [
    id 1972
    graphics [
      x 304.49
      y 500.3
    ]
  ]
  node [
    id 1973
    graphics [
      x 324.83
      y 485.96
    ]
  ]
  node [
    id 1974
    graphics [
      x 343.24
      y 480.21
    ]
  ]
  node [
    id 1975
    graphics [
      x 363.16
      y 463.04
    ]
  ]
  node [
    id 1976
    graphics [
      x 385.37
      y 453.3
    ]
  ]
  node [
    id 1977
    graphics [
      x 400.0
      y 439.36
    ]
  ]
  node [
    id 1978
    graphics [
      x 420.85
      y 422.32
    ]
  ]
  node [
    id 1979
    graphics [
      x 442.71
      y 404.98
    ]
  ]
  node [
    id 1980
    graphics [
      x -424.26
      y 424.26
    ]
  ]
  node [
    id 1981
    graphics [
      x -404.98
      y 442.71
    ]
  ]
  node [
    id 1982
    graphics [
      x -385.69
      y 459.61
    ]
  ]
  node [
    id 1983
    graphics [
      x -366.41
      y 475.13
    ]
  ]
  node [
    id 1984
    graphics [
      x -347.13
      y 489.39
    ]
  ]
  node [
    id 1985
    graphics [
      x -327.84
      y 502.51
    ]
  ]
  node [
    id 1986
    graphics [
      x -308.56
      y 514.58
    ]
  ]
  node [
    id 1987
    graphics [
      x -289.27
      y 525.66
    ]
  ]
  node [
    id 1988
    graphics [
      x -269.99
      y 535.82
    ]
  ]
  node [
    id 1989
    graphics [
      x -250.7
      y 545.11
    ]
  ]
  node [
    id 1990
    graphics [
      x -231.42
      y 553.58
    ]
  ]
  node [
    id 1991
    graphics [
      x -212.13
      y 561.25
    ]
  ]
  node [
    id 1992
    graphics [
      x -192.85
      y 568.16
    ]
  ]
  node [
    id 1993
    graphics [
      x -173.56
      y 574.35
    ]
  ]
  node [
    id 1994
    graphics [
      x -154.28
      y 579.83
    ]
  ]
  node [
    id 1995
    graphics [
      x -134.99
      y 584.62
    ]
  ]
  node [
    id 1996
    graphics [
      x -115.71
      y 588.74
    ]
  ]
  node [
    id 1997
    graphics [
      x -96.42
      y 592.2
    ]
  ]
  node [
    id 1998
    graphics [
      x -77.14
      y 595.02
    ]
  ]
  node [
    id 1999
    graphics [
      x -57.85
      y 597.2
    ]
  ]
  node [
    id 2000
    graphics [
      x -38.57
      y 598.76
    ]
  ]
  node [
    id 2001
    graphics [
      x -19.28
      y 599.69
    ]
  ]
  node [
    id 2002
    graphics [
      x 0.0
      y 600.0
    ]
  ]
  node [
    id 2003
    graphics [
      x 19.28
      y 599.69
    ]
  ]
  node [
    id 2004
    graphics [
      x 38.57
      y 598.76
    ]
  ]
  node [
    id 2005
    graphics [
      x 57.85
      y 597.2
    ]
  ]
  node [
    id 2006
    graphics [
      x 77.14
      y 595.02
    ]
  ]
  node [
    id 2007
    graphics [
      x 96.42
      y 592.2
    ]
  ]
  node [
    id 2008
    graphics [
      x 115.71
      y 588.74
    ]
  ]
  node [
    id 2009
    graphics [
      x 134.99
      y 584.62
    ]
  ]
  node [
    id 2010
    graphics [
      x 154.28
      y 579.83
    ]
  ]
  node [
    id 2011
    graphics [
      x 173.56
      y 574.35
    ]
  ]
  node [
    id 2012
    graphics [
      x 192.85
      y 568.16
    ]
  ]
  node [
    id 2013
    graphics [
      x 212.13
      y 561.25
    ]
  ]
  node [
    id 2014
    graphics [
      x 231.42
      y 553.58
    ]
  ]
  node [
    id 2015
    graphics [
      x 250.7
      y 545.11
    ]
  ]
  node [
    id 2016
    graphics [
      x 269.99
      y 535.82
    ]
  ]
  node [
    id 2017
    graphics [
      x 289.27
      y 525.66
    ]
  ]
  node [
    id 2018
    graphics [
      x 308.56
      y 514.58
    ]
  ]
  node [
    id 2019
    graphics [
      x 327.84
      y 502.51
    ]
  ]
  node [
    id 2020
    graphics [
      x 347.13
      y 489.39
    ]
  ]
  node [
    id 2021
    graphics [
      x 366.41
      y 475.13
    ]
  ]
  node [
    id 2022
    graphics [
      x 385.69
      y 459.61
    ]
  ]
  node [
    id 2023
    graphics [
      x 404.98
      y 442.71
    ]
  ]
  node [
    id 2024
    graphics [
      x 424.26
      y 424.26
    ]
  ]
  edge [
    source 0
    target 1
  ]
  edge [
    source 0
    target 45
  ]
  edge [
    source 0
    target 46
  ]
  edge [
    source 1
    target 2
  ]
  edge [
    source 1
    target 46
  ]
  edge [
    source 1
    target 47
  ]
  edge [
    source 2
    target 3
  ]
  edge [
    source 2
    target 47
  ]
  edge [
    source 2
    target 48
  ]
  edge [
    source 3
    target 4
  ]
  edge [
    source 3
    target 48
  ]
  edge [
    source 3
    target 49
  ]
  edge [
    source 4
    target 5
  ]
  edge [
    source 4
    target 49
  ]
  edge [
    source 4
    target 50
  ]
  edge [
    source 5
    target 6
  ]
  edge [
    source 5
    target 50
  ]
  edge [
    source 5
    target 51
  ]
  edge [
    source 6
    target 7
  ]
  edge [
    source 6
    target 51
  ]
  edge [
    source 6
    target 52
  ]
  edge [
    source 7
    target 8
  ]
  edge [
    source 7
    target 52
  ]
  edge [
    source 7
    target 53
  ]
  edge [
    source 8
    target 9
  ]
  edge [
    source 8
    target 53
  ]
  edge [
    source 8
    target 54
  ]
  edge [
    source 9
    target 10
  ]
  edge [
    source 9
    target 54
  ]
  edge [
    source 9
    target 55
  ]
  edge [
    source 10
    target 11
  ]
  edge [
    source 10
    target 55
  ]
  edge [
    source 10
    target 56
  ]
  edge [
    source 11
    target 12
  ]
  edge [
    source 11
    target 56
  ]
  edge [
    source 11
    target 57
  ]
  edge [
    source 12
    target 13
  ]
  edge [
    source 12
    target 57
  ]
  edge [
    source 12
    target 58
  ]
  edge [
    source 13
    target 14
  ]
  edge [
    source 13
    target 58
  ]
  edge [
    source 13
    target 59
  ]
  edge [
    source 14
    target 15
  ]
  edge [
    source 14
    target 59
  ]
  edge [
    source 14
    target 60
  ]
  edge [
    source 15
    target 16
  ]
  edge [
    source 15
    target 60
  ]
  edge [
    source 15
    target 61
  ]
  edge [
    source 16
    target 17
  ]
  edge [
    source 16
    target 61
  ]
  edge [
    source 16
    target 62
  ]
  edge [
    source 17
    target 18
  ]
  edge [
    source 17
    target 62
  ]
  edge [
    source 17
    target 63
  ]
  edge [
    source 18
    target 19
  ]
  edge [
    source 18
    target 63
  ]
  edge [
    source 18
    target 64
  ]
  edge [
    source 19
    target 20
  ]
  edge [
    source 19
    target 64
  ]
  edge [
    source 19
    target 65
  ]
  edge [
    source 20
    target 21
  ]
  edge [
    source 20
    target 65
  ]
  edge [
    source 20
    target 66
  ]
  edge [
    source 21
    target 22
  ]
  edge [
    source 21
    target 66
  ]
  edge [
    source 21
    target 67
  ]
  edge [
    source 22
    target 23
  ]
  edge [
    source 22
    target 67
  ]
  edge [
    source 22
    target 68
  ]
  edge [
    source 23
    target 24
  ]
  edge [
    source 23
    target 68
  ]
  edge [
    source 23
    target 69
  ]
  edge [
    source 24
    target 25
  ]
  edge [
    source 24
    target 69
  ]
  edge [
    source 24
    target 70
  ]
  edge [
    source 25
    target 26
  ]
  edge [
    source 25
    target 70
  ]
  edge [
    source 25
    target 71
  ]
  edge [
    source 26
    target 27
  ]
  edge [
    source 26
    target 71
  ]
  edge [
    source 26
    target 72
  ]
  edge [
    source 27
    target 28
  ]
  edge [
    source 27
    target 72
  ]
  edge [
    source 27
    target 73
  ]
  edge [
    source 28
    target 29
  ]
  edge [
    source 28
    target 73
  ]
  edge [
    source 28
    target 74
  ]
  edge [
    source 29
    target 30
  ]
  edge [
    source 29
    target 74
  ]
  edge [
    source 29
    target 75
  ]
  edge [
    source 30
    target 31
  ]
  edge [
    source 30
    target 75
  ]
  edge [
    source 30
    target 76
  ]
  edge [
    source 31
    target 32
  ]
  edge [
    source 31
    target 76
  ]
  edge [
    source 31
    target 77
  ]
  edge [
    source 32
    target 33
  ]
  edge [
    source 32
    target 77
  ]
  edge [
    source 32
    target 78
  ]
  edge [
    source 33
    target 34
  ]
  edge [
    source 33
    target 78
  ]
  edge [
    source 33
    target 79
  ]
  edge [
    source 34
    target 35
  ]
  edge [
    source 34
    target 79
  ]
  edge [
    source 34
    target 80
  ]
  edge [
    source 35
    target 36
  ]
  edge [
    source 35
    target 80
  ]
  edge [
    source 35
    target 81
  ]
  edge [
    source 36
    target 37
  ]
  edge [
    source 36
    target 81
  ]
  edge [
    source 36
    target 82
  ]
  edge [
    source 37
    target 38
  ]
  edge [
    source 37
    target 82
  ]
  edge [
    source 37
    target 83
  ]
  edge [
    source 38
    target 39
  ]
  edge [
    source 38
    target 83
  ]
  edge [
    source 38
    target 84
  ]
  edge [
    source 39
    target 40
  ]
  edge [
    source 39
    target 84
  ]
  edge [
    source 39
    target 85
  ]
  edge [
    source 40
    target 41
  ]
  edge [
    source 40
    target 85
  ]
  edge [
    source 40
    target 86
  ]
  edge [
    source 41
    target 42
  ]
  edge [
    source 41
    target 86
  ]
  edge [
    source 41
    target 87
  ]
  edge [
    source 42
    target 43
  ]
  edge [
    source 42
    target 87
  ]
  edge [
    source 42
    target 88
  ]
  edge [
    source 43
    target 44
  ]
  edge [
    source 43
    target 88
  ]
  edge [
    source 43
    target 89
  ]
  edge [
    source 44
    target 89
  ]
  edge [
    source 45
    target 46
  ]
  edge [
    source 45
    target 90
  ]
  edge [
    source 45
    target 91
  ]
  edge [
    source 46
    target 47
  ]
  edge [
    source 46
    target 91
  ]
  edge [
    source 46
    target 92
  ]
  edge [
    source 47
    target 48
  ]
  edge [
    source 47
    target 92
  ]
  edge [
    source 47
    target 93
  ]
  edge [
    source 48
    target 49
  ]
  edge [
    source 48
    target 93
  ]
  edge [
    source 48
    target 94
  ]
  edge [
    source 49
    target 50
  ]
  edge [
    source 49
    target 94
  ]
  edge [
    source 49
    target 95
  ]
  edge [
    source 50
    target 51
  ]
  edge [
    source 50
    target 95
  ]
  edge [
    source 50
    target 96
  ]
  edge [
    source 51
    target 52
  ]
  edge [
    source 51
    target 96
  ]
  edge [
    source 51
    target 97
  ]
  edge [
    source 52
    target 53
  ]
  edge [
    source 52
    target 97
  ]
  edge [
    source 52
    target 98
  ]
  edge [
    source 53
    target 54
  ]
  edge [
    source 53
    target 98
  ]
  edge [
    source 53
    target 99
  ]
  edge [
    source 54
    target 55
  ]
  edge [
    source 54
    target 99
  ]
  edge [
    source 54
    target 100
  ]
  edge [
    source 55
    target 56
  ]
  edge [
    source 55
    target 100
  ]
  edge [
    source 55
    target 101
  ]
  edge [
    source 56
    target 57
  ]
  edge [
    source 56
    target 101
  ]
  edge [
    source 56
    target 102
  ]
  edge [
    source 57
    target 58
  ]
  edge [
    source 57
    target 102
  ]
  edge [
    source 57
    target 103
  ]
  edge [
    source 58
    target 59
  ]
  edge [
    source 58
    target 103
  ]
  edge [
    source 58
    target 104
  ]
  edge [
    source 59
    target 60
  ]
  edge [
    source 59
    target 104
  ]
  edge [
    source 59
    target 105
  ]
  edge [
    source 60
    target 61
  ]
  edge [
    source 60
    target 105
  ]
  edge [
    source 60
    target 106
  ]
  edge [
    source 61
    target 62
  ]
  edge [
    source 61
    target 106
  ]
  edge [
    source 61
    target 107
  ]
  edge [
    source 62
    target 63
  ]
  edge [
    source 62
    target 107
  ]
  edge [
    source 62
    target 108
  ]
  edge [
    source 63
    target 64
  ]
  edge [
    source 63
    target 108
  ]
  edge [
    source 63
    target 109
  ]
  edge [
    source 64
    target 65
  ]
  edge [
    source 64
    target 109
  ]
  edge [
    source 64
    target 110
  ]
  edge [
    source 65
    target 66
  ]
  edge [
    source 65
    target 110
  ]
  edge [
    source 65
    target 111
  ]
  edge [
    source 66
    target 67
  ]
  edge [
    source 66
    target 111
  ]
  edge [
    source 66
    target 112
  ]
  edge [
    source 67
    target 68
  ]
  edge [
    source 67
    target 112
  ]
  edge [
    source 67
    target 113
  ]
  edge [
    source 68
    target 69
  ]
  edge [
    source 68
    target 113
  ]
  edge [
    source 68
    target 114
  ]
  edge [
    source 69
    target 70
  ]
  edge [
    source 69
    target 114
  ]
  edge [
    source 69
    target 115
  ]
  edge [
    source 70
    target 71
  ]
  edge [
    source 70
    target 115
  ]
  edge [
    source 70
    target 116
  ]
  edge [
    source 71
    target 72
  ]
  edge [
    source 71
    target 116
  ]
  edge [
    source 71
    target 117
  ]
  edge [
    source 72
    target 73
  ]
  edge [
    source 72
    target 117
  ]
  edge [
    source 72
    target 118
  ]
  edge [
    source 73
    target 74
  ]
  edge [
    source 73
    target 118
  ]
  edge [
    source 73
    target 119
  ]
  edge [
    source 74
    target 75
  ]
  edge [
    source 74
    target 119
  ]
  edge [
    source 74
    target 120
  ]
  edge [
    source 75
    target 76
  ]
  edge [
    source 75
    target 120
  ]
  edge [
    source 75
    target 121
  ]
  edge [
    source 76
    target 77
  ]
  edge [
    source 76
    target 121
  ]
  edge [
    source 76
    target 122
  ]
  edge [
    source 77
    target 78
  ]
  edge [
    source 77
    target 122
  ]
  edge [
    source 77
    target 123
  ]
  edge [
    source 78
    target 79
  ]
  edge [
    source 78
    target 123
  ]
  edge [
    source 78
    target 124
  ]
  edge [
    source 79
    target 80
  ]
  edge [
    source 79
    target 124
  ]
  edge [
    source 79
    target 125
  ]
  edge [
    source 80
    target 81
  ]
  edge [
    source 80
    target 125
  ]
  edge [
    source 80
    target 126
  ]
  edge [
    source 81
    target 82
  ]
  edge [
    source 81
    target 126
  ]
  edge [
    source 81
    target 127
  ]
  edge [
    source 82
    target 83
  ]
  edge [
    source 82
    target 127
  ]
  edge [
    source 82
    target 128
  ]
  edge [
    source 83
    target 84
  ]
  edge [
    source 83
    target 128
  ]
  edge [
    source 83
    target 129
  ]
  edge [
    source 84
    target 85
  ]
  edge [
    source 84
    target 129
  ]
  edge [
    source 84
    target 130
  ]
  edge [
    source 85
    target 86
  ]
  edge [
    source 85
    target 130
  ]
  edge [
    source 85
    target 131
  ]
  edge [
    source 86
    target 87
  ]
  edge [
    source 86
    target 131
  ]
  edge [
    source 86
    target 132
  ]
  edge [
    source 87
    target 88
  ]
  edge [
    source 87
    target 132
  ]
  edge [
    source 87
    target 133
  ]
  edge [
    source 88
    target 89
  ]
  edge [
    source 88
    target 133
  ]
  edge [
    source 88
    target 134
  ]
  edge [
    source 89
    target 134
  ]
  edge [
    source 90
    target 91
  ]
  edge [
    source 90
    target 135
  ]
  edge [
    source 90
    target 136
  ]
  edge [
    source 91
    target 92
  ]
  edge [
    source 91
    target 136
  ]
  edge [
    source 91
    target 137
  ]
  edge [
    source 92
    target 93
  ]
  edge [
    source 92
    target 137
  ]
  edge [
    source 92
    target 138
  ]
  edge [
    source 93
    target 94
  ]
  edge [
    source 93
    target 138
  ]
  edge [
    source 93
    target 139
  ]
  edge [
    source 94
    target 95
  ]
  edge [
    source 94
    target 139
  ]
  edge [
    source 94
    target 140
  ]
  edge [
    source 95
    target 96
  ]
  edge [
    source 95
    target 140
  ]
  edge [
    source 95
    target 141
  ]
  edge [
    source 96
    target 97
  ]
  edge [
    source 96
    target 141
  ]
  edge [
    source 96
    target 142
  ]
  edge [
    source 97
    target 98
  ]
  edge [
    source 97
    target 142
  ]
  edge [
    source 97
    target 143
  ]
  edge [
    source 98
    target 99
  ]
  edge [
    source 98
    target 143
  ]
  edge [
    source 98
    target 144
  ]
  edge [
    source 99
    target 100
  ]
  edge [
    source 99
    target 144
  ]
  edge [
    source 99
    target 145
  ]
  edge [
    source 100
    target 101
  ]
  edge [
    source 100
    target 145
  ]
  edge [
    source 100
    target 146
  ]
  edge [
    source 101
    target 102
  ]
  edge [
    source 101
    target 146
  ]
  edge [
    source 101
    target 147
  ]
  edge [
    source 102
    target 103
  ]
  edge [
    source 102
    target 147
  ]
  edge [
    source 102
    target 148
  ]
  edge [
    source 103
    target 104
  ]
  edge [
    source 103
    target 148
  ]
  edge [
    source 103
    target 149
  ]
  edge [
    source 104
    target 105
  ]
  edge [
    source 104
    target 149
  ]
  edge [
    source 104
    target 150
  ]
  edge [
    source 105
    target 106
  ]
  edge [
    source 105
    target 150
  ]
  edge [
    source 105
    target 151
  ]
  edge [
    source 106
    target 107
  ]
  edge [
    source 106
    target 151
  ]
  edge [
    source 106
    target 152
  ]
  edge [
    source 107
    target 108
  ]
  edge [
    source 107
    target 152
  ]
  edge [
    source 107
    target 153
  ]
  edge [
    source 108
    target 109
  ]
  edge [
    source 108
    target 153
  ]
  edge [
    source 108
    target 154
  ]
  edge [
    source 109
    target 110
  ]
  edge [
    source 109
    target 154
  ]
  edge [
    source 109
    target 155
  ]
  edge [
    source 110
    target 111
  ]
  edge [
    source 110
    target 155
  ]
  edge [
    source 110
    target 156
  ]
  edge [
    source 111
    target 112
  ]
  edge [
    source 111
    target 156
  ]
  edge [
    source 111
    target 157
  ]
  edge [
    source 112
    target 113
  ]
  edge [
    source 112
    target 157
  ]
  edge [
    source 112
    target 158
  ]
  edge [
    source 113
    target 114
  ]
  edge [
    source 113
    target 158
  ]
  edge [
    source 113
    target 159
  ]
  edge [
    source 114
    target 115
  ]
  edge [
    source 114
    target 159
  ]
  edge [
    source 114
    target 160
  ]
  edge [
    source 115
    target 116
  ]
  edge [
    source 115
    target 160
  ]
  edge [
    source 115
    target 161
  ]
  edge [
    source 116
    target 117
  ]
  edge [
    source 116
    target 161
  ]
  edge [
    source 116
    target 162
  ]
  edge [
    source 117
    target 118
  ]
  edge [
    source 117
    target 162
  ]
  edge [
    source 117
    target 163
  ]
  edge [
    source 118
    target 119
  ]
  edge [
    source 118
    target 163
  ]
  edge [
    source 118
    target 164
  ]
  edge [
    source 119
    target 120
  ]
  edge [
    source 119
    target 164
  ]
  edge [
    source 119
    target 165
  ]
  edge [
    source 120
    target 121
  ]
  edge [
    source 120
    target 165
  ]
  edge [
    source 120
    target 166
  ]
  edge [
    source 121
    target 122
  ]
  edge [
    source 121
    target 166
  ]
  edge [
    source 121
    target 167
  ]
  edge [
    source 122
    target 123
  ]
  edge [
    source 122
    target 167
  ]
  edge [
    source 122
    target 168
  ]
  edge [
    source 123
    target 124
  ]
  edge [
    source 123
    target 168
  ]
  edge [
    source 123
    target 169
  ]
  edge [
    source 124
    target 125
  ]
  edge [
    source 124
    target 169
  ]
  edge [
    source 124
    target 170
  ]
  edge [
    source 125
    target 126
  ]
  edge [
    source 125
    target 170
  ]
  edge [
    source 125
    target 171
  ]
  edge [
    source 126
    target 127
  ]
  edge [
    source 126
    target 171
  ]
  edge [
    source 126
    target 172
  ]
  edge [
    source 127
    target 128
  ]
  edge [
    source 127
    target 172
  ]
  edge [
    source 127
    target 173
  ]
  edge [
    source 128
    target 129
  ]
  edge [
    source 128
    target 173
  ]
  edge [
    source 128
    target 174
  ]
  edge [
    source 129
    target 130
  ]
  edge [
    source 129
    target 174
  ]
  edge [
    source 129
    target 175
  ]
  edge [
    source 130
    target 131
  ]
  edge [
    source 130
    target 175
  ]
  edge [
    source 130
    target 176
  ]
  edge [
    source 131
    target 132
  ]
  edge [
    source 131
    target 176
  ]
  edge [
    source 131
    target 177
  ]
  edge [
    source 132
    target 133
  ]
  edge [
    source 132
    target 177
  ]
  edge [
    source 132
    target 178
  ]
  edge [
    source 133
    target 134
  ]
  edge [
    source 133
    target 178
  ]
  edge [
    source 133
    target 179
  ]
  edge [
    source 134
    target 179
  ]
  edge [
    source 135
    target 136
  ]
  edge [
    source 135
    target 180
  ]
  edge [
    source 135
    target 181
  ]
  edge [
    source 136
    target 137
  ]
  edge [
    source 136
    target 181
  ]
  edge [
    source 136
    target 182
  ]
  edge [
    source 137
    target 138
  ]
  edge [
    source 137
    target 182
  ]
  edge [
    source 137
    target 183
  ]
  edge [
    source 138
    target 139
  ]
  edge [
    source 138
    target 183
  ]
  edge [
    source 138
    target 184
  ]
  edge [
    source 139
    target 140
  ]
  edge [
    source 139
    target 184
  ]
  edge [
    source 139
    target 185
  ]
  edge [
    source 140
    target 141
  ]
  edge [
    source 140
    target 185
  ]
  edge [
    source 140
    target 186
  ]
  edge [
    source 141
    target 142
  ]
  edge [
    source 141
    target 186
  ]
  edge [
    source 141
    target 187
  ]
  edge [
    source 142
    target 143
  ]
  edge [
    source 142
    target 187
  ]
  edge [
    source 142
    target 188
  ]
  edge [
    source 143
    target 144
  ]
  edge [
    source 143
    target 188
  ]
  edge [
    source 143
    target 189
  ]
  edge [
    source 144
    target 145
  ]
  edge [
    source 144
    target 189
  ]
  edge [
    source 144
    target 190
  ]
  edge [
    source 145
    target 146
  ]
  edge [
    source 145
    target 190
  ]
  edge [
    source 145
    target 191
  ]
  edge [
    source 146
    target 147
  ]
  edge [
    source 146
    target 191
  ]
  edge [
    source 146
    target 192
  ]
  edge [
    source 147
    target 148
  ]
  edge [
    source 147
    target 192
  ]
  edge [
    source 147
    target 193
  ]
  edge [
    source 148
    target 149
  ]
  edge [
    source 148
    target 193
  ]
  edge [
    source 148
    target 194
  ]
  edge [
    source 149
    target 150
  ]
  edge [
    source 149
    target 194
  ]
  edge [
    source 149
    target 195
  ]
  edge [
    source 150
    target 151
  ]
  edge [
    source 150
    target 195
  ]
  edge [
    source 150
    target 196
  ]
  edge [
    source 151
    target 152
  ]
  edge [
    source 151
    target 196
  ]
  edge [
    source 151
    target 197
  ]
  edge [
    source 152
    target 153
  ]
  edge [
    source 152
    target 197
  ]
  edge [
    source 152
    target 198
  ]
  edge [
    source 153
    target 154
  ]
  edge [
    source 153
    target 198
  ]
  edge [
    source 153
    target 199
  ]
  edge [
    source 154
    target 155
  ]
  edge [
    source 154
    target 199
  ]
  edge [
    source 154
    target 200
  ]
  edge [
    source 155
    target 156
  ]
  edge [
    source 155
    target 200
  ]
  edge [
    source 155
    target 201
  ]
  edge [
    source 156
    target 157
  ]
  edge [
    source 156
    target 201
  ]
  edge [
    source 156
    target 202
  ]
  edge [
    source 157
    target 158
  ]
  edge [
    source 157
    target 202
  ]
  edge [
    source 157
    target 203
  ]
  edge [
    source 158
    target 159
  ]
  edge [
    source 158
    target 203
  ]
  edge [
    source 158
    target 204
  ]
  edge [
    source 159
    target 160
  ]
  edge [
    source 159
    target 204
  ]
  edge [
    source 159
    target 205
  ]
  edge [
    source 160
    target 161
  ]
  edge [
    source 160
    target 205
  ]
  edge [
    source 160
    target 206
  ]
  edge [
    source 161
    target 162
  ]
  edge [
    source 161
    target 206
  ]
  edge [
    source 161
    target 207
  ]
  edge [
    source 162
    target 163
  ]
  edge [
    source 162
    target 207
  ]
  edge [
    source 162
    target 208
  ]
  edge [
    source 163
    target 164
  ]
  edge [
    source 163
    target 208
  ]
  edge [
    source 163
    target 209
  ]
  edge [
    source 164
    target 165
  ]
  edge [
    source 164
    target 209
  ]
  edge [
    source 164
    target 210
  ]
  edge [
    source 165
    target 166
  ]
  edge [
    source 165
    target 210
  ]
  edge [
    source 165
    target 211
  ]
  edge [
    source 166
    target 167
  ]
  edge [
    source 166
    target 211
  ]
  edge [
    source 166
    target 212
  ]
  edge [
    source 167
    target 168
  ]
  edge [
    source 167
    target 212
  ]
  edge [
    source 167
    target 213
  ]
  edge [
    source 168
    target 169
  ]
  edge [
    source 168
    target 213
  ]
  edge [
    source 168
    target 214
  ]
  edge [
    source 169
    target 170
  ]
  edge [
    source 169
    target 214
  ]
  edge [
    source 169
    target 215
  ]
  edge [
    source 170
    target 171
  ]
  edge [
    source 170
    target 215
  ]
  edge [
    source 170
    target 216
  ]
  edge [
    source 171
    target 172
  ]
  edge [
    source 171
    target 216
  ]
  edge [
    source 171
    target 217
  ]
  edge [
    source 172
    target 173
  ]
  edge [
    source 172
    target 217
  ]
  edge [
    source 172
    target 218
  ]
  edge [
    source 173
    target 174
  ]
  edge [
    source 173
    target 218
  ]
  edge [
    source 173
    target 219
  ]
  edge [
    source 174
    target 175
  ]
  edge [
    source 174
    target 219
  ]
  edge [
    source 174
    target 220
  ]
  edge [
    source 175
    target 176
  ]
  edge [
    source 175
    target 220
  ]
  edge [
    source 175
    target 221
  ]
  edge [
    source 176
    target 177
  ]
  edge [
    source 176
    target 221
  ]
  edge [
    source 176
    target 222
  ]
  edge [
    source 177
    target 178
  ]
  edge [
    source 177
    target 222
  ]
  edge [
    source 177
    target 223
  ]
  edge [
    source 178
    target 179
  ]
  edge [
    source 178
    target 223
  ]
  edge [
    source 178
    target 224
  ]
  edge [
    source 179
    target 224
  ]
  edge [
    source 180
    target 181
  ]
  edge [
    source 180
    target 225
  ]
  edge [
    source 180
    target 226
  ]
  edge [
    source 181
    target 182
  ]
  edge [
    source 181
    target 226
  ]
  edge [
    source 181
    target 227
  ]
  edge [
    source 182
    target 183
  ]
  edge [
    source 182
    target 227
  ]
  edge [
    source 182
    target 228
  ]
  edge [
    source 183
    target 184
  ]
  edge [
    source 183
    target 228
  ]
  edge [
    source 183
    target 229
  ]
  edge [
    source 184
    target 185
  ]
  edge [
    source 184
    target 229
  ]
  edge [
    source 184
    target 230
  ]
  edge [
    source 185
    target 186
  ]
  edge [
    source 185
    target 230
  ]
  edge [
    source 185
    target 231
  ]
  edge [
    source 186
    target 187
  ]
  edge [
    source 186
    target 231
  ]
  edge [
    source 186
    target 232
  ]
  edge [
    source 187
    target 188
  ]
  edge [
    source 187
    target 232
  ]
  edge [
    source 187
    target 233
  ]
  edge [
    source 188
    target 189
  ]
  edge [
    source 188
    target 233
  ]
  edge [
    source 188
    target 234
  ]
  edge [
    source 189
    target 190
  ]
  edge [
    source 189
    target 234
  ]
  edge [
    source 189
    target 235
  ]
  edge [
    source 190
    target 191
  ]
  edge [
    source 190
    target 235
  ]
  edge [
    source 190
    target 236
  ]
  edge [
    source 191
    target 192
  ]
  edge [
    source 191
    target 236
  ]
  edge [
    source 191
    target 237
  ]
  edge [
    source 192
    target 193
  ]
  edge [
    source 192
    target 237
  ]
  edge [
    source 192
    target 238
  ]
  edge [
    source 193
    target 194
  ]
  edge [
    source 193
    target 238
  ]
  edge [
    source 193
    target 239
  ]
  edge [
    source 194
    target 195
  ]
  edge [
    source 194
    target 239
  ]
  edge [
    source 194
    target 240
  ]
  edge [
    source 195
    target 196
  ]
  edge [
    source 195
    target 240
  ]
  edge [
    source 195
    target 241
  ]
  edge [
    source 196
    target 197
  ]
  edge [
    source 196
    target 241
  ]
  edge [
    source 196
    target 242
  ]
  edge [
    source 197
    target 198
  ]
  edge [
    source 197
    target 242
  ]
  edge [
    source 197
    target 243
  ]
  edge [
    source 198
    target 199
  ]
  edge [
    source 198
    target 243
  ]
  edge [
    source 198
    target 244
  ]
  edge [
    source 199
    target 200
  ]
  edge [
    source 199
    target 244
  ]
  edge [
    source 199
    target 245
  ]
  edge [
    source 200
    target 201
  ]
  edge [
    source 200
    target 245
  ]
  edge [
    source 200
    target 246
  ]
  edge [
    source 201
    target 202
  ]
  edge [
    source 201
    target 246
  ]
  edge [
    source 201
    target 247
  ]
  edge [
    source 202
    target 203
  ]
  edge [
    source 202
    target 247
  ]
  edge [
    source 202
    target 248
  ]
  edge [
    source 203
    target 204
  ]
  edge [
    source 203
    target 248
  ]
  edge [
    source 203
    target 249
  ]
  edge [
    source 204
    target 205
  ]
  edge [
    source 204
    target 249
  ]
  edge [
    source 204
    target 250
  ]
  edge [
    source 205
    target 206
  ]
  edge [
    source 205
    target 250
  ]
  edge [
    source 205
    target 251
  ]
  edge [
    source 206
    target 207
  ]
  edge [
    source 206
    target 251
  ]
  edge [
    source 206
    target 252
  ]
  edge [
    source 207
    target 208
  ]
  edge [
    source 207
    target 252
  ]
  edge [
    source 207
    target 253
  ]
  edge [
    source 208
    target 209
  ]
  edge [
    source 208
    target 253
  ]
  edge [
    source 208
    target 254
  ]
  edge [
    source 209
    target 210
  ]
  edge [
    source 209
    target 254
  ]
  edge [
    source 209
    target 255
  ]
  edge [
    source 210
    target 211
  ]
  edge [
    source 210
    target 255
  ]
  edge [
    source 210
    target 256
  ]
  edge [
    source 211
    target 212
  ]
  edge [
    source 211
    target 256
  ]
  edge [
    source 211
    target 257
  ]
  edge [
    source 212
    target 213
  ]
  edge [
    source 212
    target 257
  ]
  edge [
    source 212
    target 258
  ]
  edge [
    source 213
    target 214
  ]
  edge [
    source 213
    target 258
  ]
  edge [
    source 213
    target 259
  ]
  edge [
    source 214
    target 215
  ]
  edge [
    source 214
    target 259
  ]
  edge [
    source 214
    target 260
  ]
  edge [
    source 215
    target 216
  ]
  edge [
    source 215
    target 260
  ]
  edge [
    source 215
    target 261
  ]
  edge [
    source 216
    target 217
  ]
  edge [
    source 216
    target 261
  ]
  edge [
    source 216
    target 262
  ]
  edge [
    source 217
    target 218
  ]
  edge [
    source 217
    target 262
  ]
  edge [
    source 217
    target 263
  ]
  edge [
    source 218
    target 219
  ]
  edge [
    source 218
    target 263
  ]
  edge [
    source 218
    target 264
  ]
  edge [
    source 219
    target 220
  ]
  edge [
    source 219
    target 264
  ]
  edge [
    source 219
    target 265
  ]
  edge [
    source 220
    target 221
  ]
  edge [
    source 220
    target 265
  ]
  edge [
    source 220
    target 266
  ]
  edge [
    source 221
    target 222
  ]
  edge [
    source 221
    target 266
  ]
  edge [
    source 221
    target 267
  ]
  edge [
    source 222
    target 223
  ]
  edge [
    source 222
    target 267
  ]
  edge [
    source 222
    target 268
  ]
  edge [
    source 223
    target 224
  ]
  edge [
    source 223
    target 268
  ]
  edge [
    source 223
    target 269
  ]
  edge [
    source 224
    target 269
  ]
  edge [
    source 225
    target 226
  ]
  edge [
    source 225
    target 270
  ]
  edge [
    source 225
    target 271
  ]
  edge [
    source 226
    target 227
  ]
  edge [
    source 226
    target 271
  ]
  edge [
    source 226
    target 272
  ]
  edge [
    source 227
    target 228
  ]
  edge [
    source 227
    target 272
  ]
  edge [
    source 227
    target 273
  ]
  edge [
    source 228
    target 229
  ]
  edge [
    source 228
    target 273
  ]
  edge [
    source 228
    target 274
  ]
  edge [
    source 229
    target 230
  ]
  edge [
    source 229
    target 274
  ]
  edge [
    source 229
    target 275
  ]
  edge [
    source 230
    target 231
  ]
  edge [
    source 230
    target 275
  ]
  edge [
    source 230
    target 276
  ]
  edge [
    source 231
    target 232
  ]
  edge [
    source 231
    target 276
  ]
  edge [
    source 231
    target 277
  ]
  edge [
    source 232
    target 233
  ]
  edge [
    source 232
    target 277
  ]
  edge [
    source 232
    target 278
  ]
  edge [
    source 233
    target 234
  ]
  edge [
    source 233
    target 278
  ]
  edge [
    source 233
    target 279
  ]
  edge [
    source 234
    target 235
  ]
  edge [
    source 234
    target 279
  ]
  edge [
    source 234
    target 280
  ]
  edge [
    source 235
    target 236
  ]
  edge [
    source 235
    target 280
  ]
  edge [
    source 235
    target 281
  ]
  edge [
    source 236
    target 237
  ]
  edge [
    source 236
    target 281
  ]
  edge [
    source 236
    target 282
  ]
  edge [
    source 237
    target 238
  ]
  edge [
    source 237
    target 282
  ]
  edge [
    source 237
    target 283
  ]
  edge [
    source 238
    target 239
  ]
  edge [
    source 238
    target 283
  ]
  edge [
    source 238
    target 284
  ]
  edge [
    source 239
    target 240
  ]
  edge [
    source 239
    target 284
  ]
  edge [
    source 239
    target 285
  ]
  edge [
    source 240
    target 241
  ]
  edge [
    source 240
    target 285
  ]
  edge [
    source 240
    target 286
  ]
  edge [
    source 241
    target 242
  ]
  edge [
    source 241
    target 286
  ]
  edge [
    source 241
    target 287
  ]
  edge [
    source 242
    target 243
  ]
  edge [
    source 242
    target 287
  ]
  edge [
    source 242
    target 288
  ]
  edge [
    source 243
    target 244
  ]
  edge [
    source 243
    target 288
  ]
  edge [
    source 243
    target 289
  ]
  edge [
    source 244
    target 245
  ]
  edge [
    source 244
    target 289
  ]
  edge [
    source 244
    target 290
  ]
  edge [
    source 245
    target 246
  ]
  edge [
    source 245
    target 290
  ]
  edge [
    source 245
    target 291
  ]
  edge [
    source 246
    target 247
  ]
  edge [
    source 246
    target 291
  ]
  edge [
    source 246
    target 292
  ]
  edge [
    source 247
    target 248
  ]
  edge [
    source 247
    target 292
  ]
  edge [
    source 247
    target 293
  ]
  edge [
    source 248
    target 249
  ]
  edge [
    source 248
    target 293
  ]
  edge [
    source 248
    target 294
  ]
  edge [
    source 249
    target 250
  ]
  edge [
    source 249
    target 294
  ]
  edge [
    source 249
    target 295
  ]
  edge [
    source 250
    target 251
  ]
  edge [
    source 250
    target 295
  ]
  edge [
    source 250
    target 296
  ]
  edge [
    source 251
    target 252
  ]
  edge [
    source 251
    target 296
  ]
  edge [
    source 251
    target 297
  ]
  edge [
    source 252
    target 253
  ]
  edge [
    source 252
    target 297
  ]
  edge [
    source 252
    target 298
  ]
  edge [
    source 253
    target 254
  ]
  edge [
    source 253
    target 298
  ]
  edge [
    source 253
    target 299
  ]
  edge [
    source 254
    target 255
  ]
  edge [
    source 254
    target 299
  ]
  edge [
    source 254
    target 300
  ]
  edge [
    source 255
    target 256
  ]
  edge [
    source 255
    target 300
  ]
  edge [
    source 255
    target 301
  ]
  edge [
    source 256
    target 257
  ]
  edge [
    source 256
    target 301
  ]
  edge [
    source 256
    target 302
  ]
  edge [
    source 257
    target 258
  ]
  edge [
    source 257
    target 302
  ]
  edge [
    source 257
    target 303
  ]
  edge [
    source 258
    target 259
  ]
  edge [
    source 258
    target 303
  ]
  edge [
    source 258
    target 304
  ]
  edge [
    source 259
    target 260
  ]
  edge [
    source 259
    target 304
  ]
  edge [
    source 259
    target 305
  ]
  edge [
    source 260
    target 261
  ]
  edge [
    source 260
    target 305
  ]
  edge [
    source 260
    target 306
  ]
  edge [
    source 261
    target 262
  ]
  edge [
    source 261
    target 306
  ]
  edge [
    source 261
    target 307
  ]
  edge [
    source 262
    target 263
  ]
  edge [
    source 262
    target 307
  ]
  edge [
    source 262
    target 308
  ]
  edge [
    source 263
    target 264
  ]
  edge [
    source 263
    target 308
  ]
  edge [
    source 263
    target 309
  ]
  edge [
    source 264
    target 265
  ]
  edge [
    source 264
    target 309
  ]
  edge [
    source 264
    target 310
  ]
  edge [
    source 265
    target 266
  ]
  edge [
    source 265
    target 310
  ]
  edge [
    source 265
    target 311
  ]
  edge [
    source 266
    target 267
  ]
  edge [
    source 266
    target 311
  ]
  edge [
    source 266
    target 312
  ]
  edge [
    source 267
    target 268
  ]
  edge [
    source 267
    target 312
  ]
  edge [
    source 267
    target 313
  ]
  edge [
    source 268
    target 269
  ]
  edge [
    source 268
    target 313
  ]
  edge [
    source 268
    target 314
  ]
  edge [
    source 269
    target 314
  ]
  edge [
    source 270
    target 271
  ]
  edge [
    source 270
    target 315
  ]
  edge [
    source 270
    target 316
  ]
  edge [
    source 271
    target 272
  ]
  edge [
    source 271
    target 316
  ]
  edge [
    source 271
    target 317
  ]
  edge [
    source 272
    target 273
  ]
  edge [
    source 272
    target 317
  ]
  edge [
    source 272
    target 318
  ]
  edge [
    source 273
    target 274
  ]
  edge [
    source 273
    target 318
  ]
  edge [
    source 273
    target 319
  ]
  edge [
    source 274
    target 275
  ]
  edge [
    source 274
    target 319
  ]
  edge [
    source 274
    target 320
  ]
  edge [
    source 275
    target 276
  ]
  edge [
    source 275
    target 320
  ]
  edge [
    source 275
    target 321
  ]
  edge [
    source 276
    target 277
  ]
  edge [
    source 276
    target 321
  ]
  edge [
    source 276
    target 322
  ]
  edge [
    source 277
    target 278
  ]
  edge [
    source 277
    target 322
  ]
  edge [
    source 277
    target 323
  ]
  edge [
    source 278
    target 279
  ]
  edge [
    source 278
    target 323
  ]
  edge [
    source 278
    target 324
  ]
  edge [
    source 279
    target 280
  ]
  edge [
    source 279
    target 324
  ]
  edge [
    source 279
    target 325
  ]
  edge [
    source 280
    target 281
  ]
  edge [
    source 280
    target 325
  ]
  edge [
    source 280
    target 326
  ]
  edge [
    source 281
    target 282
  ]
  edge [
    source 281
    target 326
  ]
  edge [
    source 281
    target 327
  ]
  edge [
    source 282
    target 283
  ]
  edge [
    source 282
    target 327
  ]
  edge [
    source 282
    target 328
  ]
  edge [
    source 283
    target 284
  ]
  edge [
    source 283
    target 328
  ]
  edge [
    source 283
    target 329
  ]
  edge [
    source 284
    target 285
  ]
  edge [
    source 284
    target 329
  ]
  edge [
    source 284
    target 330
  ]
  edge [
    source 285
    target 286
  ]
  edge [
    source 285
    target 330
  ]
  edge [
    source 285
    target 331
  ]
  edge [
    source 286
    target 287
  ]
  edge [
    source 286
    target 331
  ]
  edge [
    source 286
    target 332
  ]
  edge [
    source 287
    target 288
  ]
  edge [
    source 287
    target 332
  ]
  edge [
    source 287
    target 333
  ]
  edge [
    source 288
    target 289
  ]
  edge [
    source 288
    target 333
  ]
  edge [
    source 288
    target 334
  ]
  edge [
    source 289
    target 290
  ]
  edge [
    source 289
    target 334
  ]
  edge [
    source 289
    target 335
  ]
  edge [
    source 290
    target 291
  ]
  edge [
    source 290
    target 335
  ]
  edge [
    source 290
    target 336
  ]
  edge [
    source 291
    target 292
  ]
  edge [
    source 291
    target 336
  ]
  edge [
    source 291
    target 337
  ]
  edge [
    source 292
    target 293
  ]
  edge [
    source 292
    target 337
  ]
  edge [
    source 292
    target 338
  ]
  edge [
    source 293
    target 294
  ]
  edge [
    source 293
    target 338
  ]
  edge [
    source 293
    target 339
  ]
  edge [
    source 294
    target 295
  ]
  edge [
    source 294
    target 339
  ]
  edge [
    source 294
    target 340
  ]
  edge [
    source 295
    target 296
  ]
  edge [
    source 295
    target 340
  ]
  edge [
    source 295
    target 341
  ]
  edge [
    source 296
    target 297
  ]
  edge [
    source 296
    target 341
  ]
  edge [
    source 296
    target 342
  ]
  edge [
    source 297
    target 298
  ]
  edge [
    source 297
    target 342
  ]
  edge [
    source 297
    target 343
  ]
  edge [
    source 298
    target 299
  ]
  edge [
    source 298
    target 343
  ]
  edge [
    source 298
    target 344
  ]
  edge [
    source 299
    target 300
  ]
  edge [
    source 299
    target 344
  ]
  edge [
    source 299
    target 345
  ]
  edge [
    source 300
    target 301
  ]
  edge [
    source 300
    target 345
  ]
  edge [
    source 300
    target 346
  ]
  edge [
    source 301
    target 302
  ]
  edge [
    source 301
    target 346
  ]
  edge [
    source 301
    target 347
  ]
  edge [
    source 302
    target 303
  ]
  edge [
    source 302
    target 347
  ]
  edge [
    source 302
    target 348
  ]
  edge [
    source 303
    target 304
  ]
  edge [
    source 303
    target 348
  ]
  edge [
    source 303
    target 349
  ]
  edge [
    source 304
    target 305
  ]
  edge [
    source 304
    target 349
  ]
  edge [
    source 304
    target 350
  ]
  edge [
    source 305
    target 306
  ]
  edge [
    source 305
    target 350
  ]
  edge [
    source 305
    target 351
  ]
  edge [
    source 306
    target 307
  ]
  edge [
    source 306
    target 351
  ]
  edge [
    source 306
    target 352
  ]
  edge [
    source 307
    target 308
  ]
  edge [
    source 307
    target 352
  ]
  edge [
    source 307
    target 353
  ]
  edge [
    source 308
    target 309
  ]
  edge [
    source 308
    target 353
  ]
  edge [
    source 308
    target 354
  ]
  edge [
    source 309
    target 310
  ]
  edge [
    source 309
    target 354
  ]
  edge [
    source 309
    target 355
  ]
  edge [
    source 310
    target 311
  ]
  edge [
    source 310
    target 355
  ]
  edge [
    source 310
    target 356
  ]
  edge [
    source 311
    target 312
  ]
  edge [
    source 311
    target 356
  ]
  edge [
    source 311
    target 357
  ]
  edge [
    source 312
    target 313
  ]
  edge [
    source 312
    target 357
  ]
  edge [
    source 312
    target 358
  ]
  edge [
    source 313
    target 314
  ]
  edge [
    source 313
    target 358
  ]
  edge [
    source 313
    target 359
  ]
  edge [
    source 314
    target 359
  ]
  edge [
    source 315
    target 316
  ]
  edge [
    source 315
    target 360
  ]
  edge [
    source 315
    target 361
  ]
  edge [
    source 316
    target 317
  ]
  edge [
    source 316
    target 361
  ]
  edge [
    source 316
    target 362
  ]
  edge [
    source 317
    target 318
  ]
  edge [
    source 317
    target 362
  ]
  edge [
    source 317
    target 363
  ]
  edge [
    source 318
    target 319
  ]
  edge [
    source 318
    target 363
  ]
  edge [
    source 318
    target 364
  ]
  edge [
    source 319
    target 320
  ]
  edge [
    source 319
    target 364
  ]
  edge [
    source 319
    target 365
  ]
  edge [
    source 320
    target 321
  ]
  edge [
    source 320
    target 365
  ]
  edge [
    source 320
    target 366
  ]
  edge [
    source 321
    target 322
  ]
  edge [
    source 321
    target 366
  ]
  edge [
    source 321
    target 367
  ]
  edge [
    source 322
    target 323
  ]
  edge [
    source 322
    target 367
  ]
  edge [
    source 322
    target 368
  ]
  edge [
    source 323
    target 324
  ]
  edge [
    source 323
    target 368
  ]
  edge [
    source 323
    target 369
  ]
  edge [
    source 324
    target 325
  ]
  edge [
    source 324
    target 369
  ]
  edge [
    source 324
    target 370
  ]
  edge [
    source 325
    target 326
  ]
  edge [
    source 325
    target 370
  ]
  edge [
    source 325
    target 371
  ]
  edge [
    source 326
    target 327
  ]
  edge [
    source 326
    target 371
  ]
  edge [
    source 326
    target 372
  ]
  edge [
    source 327
    target 328
  ]
  edge [
    source 327
    target 372
  ]
  edge [
    source 327
    target 373
  ]
  edge [
    source 328
    target 329
  ]
  edge [
    source 328
    target 373
  ]
  edge [
    source 328
    target 374
  ]
  edge [
    source 329
    target 330
  ]
  edge [
    source 329
    target 374
  ]
  edge [
    source 329
    target 375
  ]
  edge [
    source 330
    target 331
  ]
  edge [
    source 330
    target 375
  ]
  edge [
    source 330
    target 376
  ]
  edge [
    source 331
    target 332
  ]
  edge [
    source 331
    target 376
  ]
  edge [
    source 331
    target 377
  ]
  edge [
    source 332
    target 333
  ]
  edge [
    source 332
    target 377
  ]
  edge [
    source 332
    target 378
  ]
  edge [
    source 333
    target 334
  ]
  edge [
    source 333
    target 378
  ]
  edge [
    source 333
    target 379
  ]
  edge [
    source 334
    target 335
  ]
  edge [
    source 334
    target 379
  ]
  edge [
    source 334
    target 380
  ]
  edge [
    source 335
    target 336
  ]
  edge [
    source 335
    target 380
  ]
  edge [
    source 335
    target 381
  ]
  edge [
    source 336
    target 337
  ]
  edge [
    source 336
    target 381
  ]
  edge [
    source 336
    target 382
  ]
  edge [
    source 337
    target 338
  ]
  edge [
    source 337
    target 382
  ]
  edge [
    source 337
    target 383
  ]
  edge [
    source 338
    target 339
  ]
  edge [
    source 338
    target 383
  ]
  edge [
    source 338
    target 384
  ]
  edge [
    source 339
    target 340
  ]
  edge [
    source 339
    target 384
  ]
  edge [
    source 339
    target 385
  ]
  edge [
    source 340
    target 341
  ]
  edge [
    source 340
    target 385
  ]
  edge [
    source 340
    target 386
  ]
  edge [
    source 341
    target 342
  ]
  edge [
    source 341
    target 386
  ]
  edge [
    source 341
    target 387
  ]
  edge [
    source 342
    target 343
  ]
  edge [
    source 342
    target 387
  ]
  edge [
    source 342
    target 388
  ]
  edge [
    source 343
    target 344
  ]
  edge [
    source 343
    target 388
  ]
  edge [
    source 343
    target 389
  ]
  edge [
    source 344
    target 345
  ]
  edge [
    source 344
    target 389
  ]
  edge [
    source 344
    target 390
  ]
  edge [
    source 345
    target 346
  ]
  edge [
    source 345
    target 390
  ]
  edge [
    source 345
    target 391
  ]
  edge [
    source 346
    target 347
  ]
  edge [
    source 346
    target 391
  ]
  edge [
    source 346
    target 392
  ]
  edge [
    source 347
    target 348
  ]
  edge [
    source 347
    target 392
  ]
  edge [
    source 347
    target 393
  ]
  edge [
    source 348
    target 349
  ]
  edge [
    source 348
    target 393
  ]
  edge [
    source 348
    target 394
  ]
  edge [
    source 349
    target 350
  ]
  edge [
    source 349
    target 394
  ]
  edge [
    source 349
    target 395
  ]
  edge [
    source 350
    target 351
  ]
  edge [
    source 350
    target 395
  ]
  edge [
    source 350
    target 396
  ]
  edge [
    source 351
    target 352
  ]
  edge [
    source 351
    target 396
  ]
  edge [
    source 351
    target 397
  ]
  edge [
    source 352
    target 353
  ]
  edge [
    source 352
    target 397
  ]
  edge [
    source 352
    target 398
  ]
  edge [
    source 353
    target 354
  ]
  edge [
    source 353
    target 398
  ]
  edge [
    source 353
    target 399
  ]
  edge [
    source 354
    target 355
  ]
  edge [
    source 354
    target 399
  ]
  edge [
    source 354
    target 400
  ]
  edge [
    source 355
    target 356
  ]
  edge [
    source 355
    target 400
  ]
  edge [
    source 355
    target 401
  ]
  edge [
    source 356
    target 357
  ]
  edge [
    source 356
    target 401
  ]
  edge [
    source 356
    target 402
  ]
  edge [
    source 357
    target 358
  ]
  edge [
    source 357
    target 402
  ]
  edge [
    source 357
    target 403
  ]
  edge [
    source 358
    target 359
  ]
  edge [
    source 358
    target 403
  ]
  edge [
    source 358
    target 404
  ]
  edge [
    source 359
    target 404
  ]
  edge [
    source 360
    target 361
  ]
  edge [
    source 360
    target 405
  ]
  edge [
    source 360
    target 406
  ]
  edge [
    source 361
    target 362
  ]
  edge [
    source 361
    target 406
  ]
  edge [
    source 361
    target 407
  ]
  edge [
    source 362
    target 363
  ]
  edge [
    source 362
    target 407
  ]
  edge [
    source 362
    target 408
  ]
  edge [
    source 363
    target 364
  ]
  edge [
    source 363
    target 408
  ]
  edge [
    source 363
    target 409
  ]
  edge [
    source 364
    target 365
  ]
  edge [
    source 364
    target 409
  ]
  edge [
    source 364
    target 410
  ]
  edge [
    source 365
    target 366
  ]
  edge [
    source 365
    target 410
  ]
  edge [
    source 365
    target 411
  ]
  edge [
    source 366
    target 367
  ]
  edge [
    source 366
    target 411
  ]
  edge [
    source 366
    target 412
  ]
  edge [
    source 367
    target 368
  ]
  edge [
    source 367
    target 412
  ]
  edge [
    source 367
    target 413
  ]
  edge [
    source 368
    target 369
  ]
  edge [
    source 368
    target 413
  ]
  edge [
    source 368
    target 414
  ]
  edge [
    source 369
    target 370
  ]
  edge [
    source 369
    target 414
  ]
  edge [
    source 369
    target 415
  ]
  edge [
    source 370
    target 371
  ]
  edge [
    source 370
    target 415
  ]
  edge [
    source 370
    target 416
  ]
  edge [
    source 371
    target 372
  ]
  edge [
    source 371
    target 416
  ]
  edge [
    source 371
    target 417
  ]
  edge [
    source 372
    target 373
  ]
  edge [
    source 372
    target 417
  ]
  edge [
    source 372
    target 418
  ]
  edge [
    source 373
    target 374
  ]
  edge [
    source 373
    target 418
  ]
  edge [
    source 373
    target 419
  ]
  edge [
    source 374
    target 375
  ]
  edge [
    source 374
    target 419
  ]
  edge [
    source 374
    target 420
  ]
  edge [
    source 375
    target 376
  ]
  edge [
    source 375
    target 420
  ]
  edge [
    source 375
    target 421
  ]
  edge [
    source 376
    target 377
  ]
  edge [
    source 376
    target 421
  ]
  edge [
    source 376
    target 422
  ]
  edge [
    source 377
    target 378
  ]
  edge [
    source 377
    target 422
  ]
  edge [
    source 377
    target 423
  ]
  edge [
    source 378
    target 379
  ]
  edge [
    source 378
    target 423
  ]
  edge [
    source 378
    target 424
  ]
  edge [
    source 379
    target 380
  ]
  edge [
    source 379
    target 424
  ]
  edge [
    source 379
    target 425
  ]
  edge [
    source 380
    target 381
  ]
  edge [
    source 380
    target 425
  ]
  edge [
    source 380
    target 426
  ]
  edge [
    source 381
    target 382
  ]
  edge [
    source 381
    target 426
  ]
  edge [
    source 381
    target 427
  ]
  edge [
    source 382
    target 383
  ]
  edge [
    source 382
    target 427
  ]
  edge [
    source 382
    target 428
  ]
  edge [
    source 383
    target 384
  ]
  edge [
    source 383
    target 428
  ]
  edge [
    source 383
    target 429
  ]
  edge [
    source 384
    target 385
  ]
  edge [
    source 384
    target 429
  ]
  edge [
    source 384
    target 430
  ]
  edge [
    source 385
    target 386
  ]
  edge [
    source 385
    target 430
  ]
  edge [
    source 385
    target 431
  ]
  edge [
    source 386
    target 387
  ]
  edge [
    source 386
    target 431
  ]
  edge [
    source 386
    target 432
  ]
  edge [
    source 387
    target 388
  ]
  edge [
    source 387
    target 432
  ]
  edge [
    source 387
    target 433
  ]
  edge [
    source 388
    target 389
  ]
  edge [
    source 388
    target 433
  ]
  edge [
    source 388
    target 434
  ]
  edge [
    source 389
    target 390
  ]
  edge [
    source 389
    target 434
  ]
  edge [
    source 389
    target 435
  ]
  edge [
    source 390
    target 391
  ]
  edge [
    source 390
    target 435
  ]
  edge [
    source 390
    target 436
  ]
  edge [
    source 391
    target 392
  ]
  edge [
    source 391
    target 436
  ]
  edge [
    source 391
    target 437
  ]
  edge [
    source 392
    target 393
  ]
  edge [
    source 392
    target 437
  ]
  edge [
    source 392
    target 438
  ]
  edge [
    source 393
    target 394
  ]
  edge [
    source 393
    target 438
  ]
  edge [
    source 393
    target 439
  ]
  edge [
    source 394
    target 395
  ]
  edge [
    source 394
    target 439
  ]
  edge [
    source 394
    target 440
  ]
  edge [
    source 395
    target 396
  ]
  edge [
    source 395
    target 440
  ]
  edge [
    source 395
    target 441
  ]
  edge [
    source 396
    target 397
  ]
  edge [
    source 396
    target 441
  ]
  edge [
    source 396
    target 442
  ]
  edge [
    source 397
    target 398
  ]
  edge [
    source 397
    target 442
  ]
  edge [
    source 397
    target 443
  ]
  edge [
    source 398
    target 399
  ]
  edge [
    source 398
    target 443
  ]
  edge [
    source 398
    target 444
  ]
  edge [
    source 399
    target 400
  ]
  edge [
    source 399
    target 444
  ]
  edge [
    source 399
    target 445
  ]
  edge [
    source 400
    target 401
  ]
  edge [
    source 400
    target 445
  ]
  edge [
    source 400
    target 446
  ]
  edge [
    source 401
    target 402
  ]
  edge [
    source 401
    target 446
  ]
  edge [
    source 401
    target 447
  ]
  edge [
    source 402
    target 403
  ]
  edge [
    source 402
    target 447
  ]
  edge [
    source 402
    target 448
  ]
  edge [
    source 403
    target 404
  ]
  edge [
    source 403
    target 448
  ]
  edge [
    source 403
    target 449
  ]
  edge [
    source 404
    target 449
  ]
  edge [
    source 405
    target 406
  ]
  edge [
    source 405
    target 450
  ]
  edge [
    source 405
    target 451
  ]
  edge [
    source 406
    target 407
  ]
  edge [
    source 406
    target 451
  ]
  edge [
    source 406
    target 452
  ]
  edge [
    source 407
    target 408
  ]
  edge [
    source 407
    target 452
  ]
  edge [
    source 407
    target 453
  ]
  edge [
    source 408
    target 409
  ]
  edge [
    source 408
    target 453
  ]
  edge [
    source 408
    target 454
  ]
  edge [
    source 409
    target 410
  ]
  edge [
    source 409
    target 454
  ]
  edge [
    source 409
    target 455
  ]
  edge [
    source 410
    target 411
  ]
  edge [
    source 410
    target 455
  ]
  edge [
    source 410
    target 456
  ]
  edge [
    source 411
    target 412
  ]
  edge [
    source 411
    target 456
  ]
  edge [
    source 411
    target 457
  ]
  edge [
    source 412
    target 413
  ]
  edge [
    source 412
    target 457
  ]
  edge [
    source 412
    target 458
  ]
  edge [
    source 413
    target 414
  ]
  edge [
    source 413
    target 458
  ]
  edge [
    source 413
    target 459
  ]
  edge [
    source 414
    target 415
  ]
  edge [
    source 414
    target 459
  ]
  edge [
    source 414
    target 460
  ]
  edge [
    source 415
    target 416
  ]
  edge [
    source 415
    target 460
  ]
  edge [
    source 415
    target 461
  ]
  edge [
    source 416
    target 417
  ]
  edge [
    source 416
    target 461
  ]
  edge [
    source 416
    target 462
  ]
  edge [
    source 417
    target 418
  ]
  edge [
    source 417
    target 462
  ]
  edge [
    source 417
    target 463
  ]
  edge [
    source 418
    target 419
  ]
  edge [
    source 418
    target 463
  ]
  edge [
    source 418
    target 464
  ]
  edge [
    source 419
    target 420
  ]
  edge [
    source 419
    target 464
  ]
  edge [
    source 419
    target 465
  ]
  edge [
    source 420
    target 421
  ]
  edge [
    source 420
    target 465
  ]
  edge [
    source 420
    target 466
  ]
  edge [
    source 421
    target 422
  ]
  edge [
    source 421
    target 466
  ]
  edge [
    source 421
    target 467
  ]
  edge [
    source 422
    target 423
  ]
  edge [
    source 422
    target 467
  ]
  edge [
    source 422
    target 468
  ]
  edge [
    source 423
    target 424
  ]
  edge [
    source 423
    target 468
  ]
  edge [
    source 423
    target 469
  ]
  edge [
    source 424
    target 425
  ]
  edge [
    source 424
    target 469
  ]
  edge [
    source 424
    target 470
  ]
  edge [
    source 425
    target 426
  ]
  edge [
    source 425
    target 470
  ]
  edge [
    source 425
    target 471
  ]
  edge [
    source 426
    target 427
  ]
  edge [
    source 426
    target 471
  ]
  edge [
    source 426
    target 472
  ]
  edge [
    source 427
    target 428
  ]
  edge [
    source 427
    target 472
  ]
  edge [
    source 427
    target 473
  ]
  edge [
    source 428
    target 429
  ]
  edge [
    source 428
    target 473
  ]
  edge [
    source 428
    target 474
  ]
  edge [
    source 429
    target 430
  ]
  edge [
    source 429
    target 474
  ]
  edge [
    source 429
    target 475
  ]
  edge [
    source 430
    target 431
  ]
  edge [
    source 430
    target 475
  ]
  edge [
    source 430
    target 476
  ]
  edge [
    source 431
    target 432
  ]
  edge [
    source 431
    target 476
  ]
  edge [
    source 431
    target 477
  ]
  edge [
    source 432
    target 433
  ]
  edge [
    source 432
    target 477
  ]
  edge [
    source 432
    target 478
  ]
  edge [
    source 433
    target 434
  ]
  edge [
    source 433
    target 478
  ]
  edge [
    source 433
    target 479
  ]
  edge [
    source 434
    target 435
  ]
  edge [
    source 434
    target 479
  ]
  edge [
    source 434
    target 480
  ]
  edge [
    source 435
    target 436
  ]
  edge [
    source 435
    target 480
  ]
  edge [
    source 435
    target 481
  ]
  edge [
    source 436
    target 437
  ]
  edge [
    source 436
    target 481
  ]
  edge [
    source 436
    target 482
  ]
  edge [
    source 437
    target 438
  ]
  edge [
    source 437
    target 482
  ]
  edge [
    source 437
    target 483
  ]
  edge [
    source 438
    target 439
  ]
  edge [
    source 438
    target 483
  ]
  edge [
    source 438
    target 484
  ]
  edge [
    source 439
    target 440
  ]
  edge [
    source 439
    target 484
  ]
  edge [
    source 439
    target 485
  ]
  edge [
    source 440
    target 441
  ]
  edge [
    source 440
    target 485
  ]
  edge [
    source 440
    target 486
  ]
  edge [
    source 441
    target 442
  ]
  edge [
    source 441
    target 486
  ]
  edge [
    source 441
    target 487
  ]
  edge [
    source 442
    target 443
  ]
  edge [
    source 442
    target 487
  ]
  edge [
    source 442
    target 488
  ]
  edge [
    source 443
    target 444
  ]
  edge [
    source 443
    target 488
  ]
  edge [
    source 443
    target 489
  ]
  edge [
    source 444
    target 445
  ]
  edge [
    source 444
    target 489
  ]
  edge [
    source 444
    target 490
  ]
  edge [
    source 445
    target 446
  ]
  edge [
    source 445
    target 490
  ]
  edge [
    source 445
    target 491
  ]
  edge [
    source 446
    target 447
  ]
  edge [
    source 446
    target 491
  ]
  edge [
    source 446
    target 492
  ]
  edge [
    source 447
    target 448
  ]
  edge [
    source 447
    target 492
  ]
  edge [
    source 447
    target 493
  ]
  edge [
    source 448
    target 449
  ]
  edge [
    source 448
    target 493
  ]
  edge [
    source 448
    target 494
  ]
  edge [
    source 449
    target 494
  ]
  edge [
    source 450
    target 451
  ]
  edge [
    source 450
    target 495
  ]
  edge [
    source 450
    target 496
  ]
  edge [
    source 451
    target 452
  ]
  edge [
    source 451
    target 496
  ]
  edge [
    source 451
    target 497
  ]
  edge [
    source 452
    target 453
  ]
  edge [
    source 452
    target 497
  ]
  edge [
    source 452
    target 498
  ]
  edge [
    source 453
    target 454
  ]
  edge [
    source 453
    target 498
  ]
  edge [
    source 453
    target 499
  ]
  edge [
    source 454
    target 455
  ]
  edge [
    source 454
    target 499
  ]
  edge [
    source 454
    target 500
  ]
  edge [
    source 455
    target 456
  ]
  edge [
    source 455
    target 500
  ]
  edge [
    source 455
    target 501
  ]
  edge [
    source 456
    target 457
  ]
  edge [
    source 456
    target 501
  ]
  edge [
    source 456
    target 502
  ]
  edge [
    source 457
    target 458
  ]
  edge [
    source 457
    target 502
  ]
  edge [
    source 457
    target 503
  ]
  edge [
    source 458
    target 459
  ]
  edge [
    source 458
    target 503
  ]
  edge [
    source 458
    target 504
  ]
  edge [
    source 459
    target 460
  ]
  edge [
    source 459
    target 504
  ]
  edge [
    source 459
    target 505
  ]
  edge [
    source 460
    target 461
  ]
  edge [
    source 460
    target 505
  ]
  edge [
    source 460
    target 506
  ]
  edge [
    source 461
    target 462
  ]
  edge [
    source 461
    target 506
  ]
  edge [
    source 461
    target 507
  ]
  edge [
    source 462
    target 463
  ]
  edge [
    source 462
    target 507
  ]
  edge [
    source 462
    target 508
  ]
  edge [
    source 463
    target 464
  ]
  edge [
    source 463
    target 508
  ]
  edge [
    source 463
    target 509
  ]
  edge [
    source 464
    target 465
  ]
  edge [
    source 464
    target 509
  ]
  edge [
    source 464
    target 510
  ]
  edge [
    source 465
    target 466
  ]
  edge [
    source 465
    target 510
  ]
  edge [
    source 465
    target 511
  ]
  edge [
    source 466
    target 467
  ]
  edge [
    source 466
    target 511
  ]
  edge [
    source 466
    target 512
  ]
  edge [
    source 467
    target 468
  ]
  edge [
    source 467
    target 512
  ]
  edge [
    source 467
    target 513
  ]
  edge [
    source 468
    target 469
  ]
  edge [
    source 468
    target 513
  ]
  edge [
    source 468
    target 514
  ]
  edge [
    source 469
    target 470
  ]
  edge [
    source 469
    target 514
  ]
  edge [
    source 469
    target 515
  ]
  edge [
    source 470
    target 471
  ]
  edge [
    source 470
    target 515
  ]
  edge [
    source 470
    target 516
  ]
  edge [
    source 471
    target 472
  ]
  edge [
    source 471
    target 516
  ]
  edge [
    source 471
    target 517
  ]
  edge [
    source 472
    target 473
  ]
  edge [
    source 472
    target 517
  ]
  edge [
    source 472
    target 518
  ]
  edge [
    source 473
    target 474
  ]
  edge [
    source 473
    target 518
  ]
  edge [
    source 473
    target 519
  ]
  edge [
    source 474
    target 475
  ]
  edge [
    source 474
    target 519
  ]
  edge [
    source 474
    target 520
  ]
  edge [
    source 475
    target 476
  ]
  edge [
    source 475
    target 520
  ]
  edge [
    source 475
    target 521
  ]
  edge [
    source 476
    target 477
  ]
  edge [
    source 476
    target 521
  ]
  edge [
    source 476
    target 522
  ]
  edge [
    source 477
    target 478
  ]
  edge [
    source 477
    target 522
  ]
  edge [
    source 477
    target 523
  ]
  edge [
    source 478
    target 479
  ]
  edge [
    source 478
    target 523
  ]
  edge [
    source 478
    target 524
  ]
  edge [
    source 479
    target 480
  ]
  edge [
    source 479
    target 524
  ]
  edge [
    source 479
    target 525
  ]
  edge [
    source 480
    target 481
  ]
  edge [
    source 480
    target 525
  ]
  edge [
    source 480
    target 526
  ]
  edge [
    source 481
    target 482
  ]
  edge [
    source 481
    target 526
  ]
  edge [
    source 481
    target 527
  ]
  edge [
    source 482
    target 483
  ]
  edge [
    source 482
    target 527
  ]
  edge [
    source 482
    target 528
  ]
  edge [
    source 483
    target 484
  ]
  edge [
    source 483
    target 528
  ]
  edge [
    source 483
    target 529
  ]
  edge [
    source 484
    target 485
  ]
  edge [
    source 484
    target 529
  ]
  edge [
    source 484
    target 530
  ]
  edge [
    source 485
    target 486
  ]
  edge [
    source 485
    target 530
  ]
  edge [
    source 485
    target 531
  ]
  edge [
    source 486
    target 487
  ]
  edge [
    source 486
    target 531
  ]
  edge [
    source 486
    target 532
  ]
  edge [
    source 487
    target 488
  ]
  edge [
    source 487
    target 532
  ]
  edge [
    source 487
    target 533
  ]
  edge [
    source 488
    target 489
  ]
  edge [
    source 488
    target 533
  ]
  edge [
    source 488
    target 534
  ]
  edge [
    source 489
    target 490
  ]
  edge [
    source 489
    target 534
  ]
  edge [
    source 489
    target 535
  ]
  edge [
    source 490
    target 491
  ]
  edge [
    source 490
    target 535
  ]
  edge [
    source 490
    target 536
  ]
  edge [
    source 491
    target 492
  ]
  edge [
    source 491
    target 536
  ]
  edge [
    source 491
    target 537
  ]
  edge [
    source 492
    target 493
  ]
  edge [
    source 492
    target 537
  ]
  edge [
    source 492
    target 538
  ]
  edge [
    source 493
    target 494
  ]
  edge [
    source 493
    target 538
  ]
  edge [
    source 493
    target 539
  ]
  edge [
    source 494
    target 539
  ]
  edge [
    source 495
    target 496
  ]
  edge [
    source 495
    target 540
  ]
  edge [
    source 495
    target 541
  ]
  edge [
    source 496
    target 497
  ]
  edge [
    source 496
    target 541
  ]
  edge [
    source 496
    target 542
  ]
  edge [
    source 497
    target 498
  ]
  edge [
    source 497
    target 542
  ]
  edge [
    source 497
    target 543
  ]
  edge [
    source 498
    target 499
  ]
  edge [
    source 498
    target 543
  ]
  edge [
    source 498
    target 544
  ]
  edge [
    source 499
    target 500
  ]
  edge [
    source 499
    target 544
  ]
  edge [
    source 499
    target 545
  ]
  edge [
    source 500
    target 501
  ]
  edge [
    source 500
    target 545
  ]
  edge [
    source 500
    target 546
  ]
  edge [
    source 501
    target 502
  ]
  edge [
    source 501
    target 546
  ]
  edge [
    source 501
    target 547
  ]
  edge [
    source 502
    target 503
  ]
  edge [
    source 502
    target 547
  ]
  edge [
    source 502
    target 548
  ]
  edge [
    source 503
    target 504
  ]
  edge [
    source 503
    target 548
  ]
  edge [
    source 503
    target 549
  ]
  edge [
    source 504
    target 505
  ]
  edge [
    source 504
    target 549
  ]
  edge [
    source 504
    target 550
  ]
  edge [
    source 505
    target 506
  ]
  edge [
    source 505
    target 550
  ]
  edge [
    source 505
    target 551
  ]
  edge [
    source 506
    target 507
  ]
  edge [
    source 506
    target 551
  ]
  edge [
    source 506
    target 552
  ]
  edge [
    source 507
    target 508
  ]
  edge [
    source 507
    target 552
  ]
  edge [
    source 507
    target 553
  ]
  edge [
    source 508
    target 509
  ]
  edge [
    source 508
    target 553
  ]
  edge [
    source 508
    target 554
  ]
  edge [
    source 509
    target 510
  ]
  edge [
    source 509
    target 554
  ]
  edge [
    source 509
    target 555
  ]
  edge [
    source 510
    target 511
  ]
  edge [
    source 510
    target 555
  ]
  edge [
    source 510
    target 556
  ]
  edge [
    source 511
    target 512
  ]
  edge [
    source 511
    target 556
  ]
  edge [
    source 511
    target 557
  ]
  edge [
    source 512
    target 513
  ]
  edge [
    source 512
    target 557
  ]
  edge [
    source 512
    target 558
  ]
  edge [
    source 513
    target 514
  ]
  edge [
    source 513
    target 558
  ]
  edge [
    source 513
    target 559
  ]
  edge [
    source 514
    target 515
  ]
  edge [
    source 514
    target 559
  ]
  edge [
    source 514
    target 560
  ]
  edge [
    source 515
    target 516
  ]
  edge [
    source 515
    target 560
  ]
  edge [
    source 515
    target 561
  ]
  edge [
    source 516
    target 517
  ]
  edge [
    source 516
    target 561
  ]
  edge [
    source 516
    target 562
  ]
  edge [
    source 517
    target 518
  ]
  edge [
    source 517
    target 562
  ]
  edge [
    source 517
    target 563
  ]
  edge [
    source 518
    target 519
  ]
  edge [
    source 518
    target 563
  ]
  edge [
    source 518
    target 564
  ]
  edge [
    source 519
    target 520
  ]
  edge [
    source 519
    target 564
  ]
  edge [
    source 519
    target 565
  ]
  edge [
    source 520
    target 521
  ]
  edge [
    source 520
    target 565
  ]
  edge [
    source 520
    target 566
  ]
  edge [
    source 521
    target 522
  ]
  edge [
    source 521
    target 566
  ]
  edge [
    source 521
    target 567
  ]
  edge [
    source 522
    target 523
  ]
  edge [
    source 522
    target 567
  ]
  edge [
    source 522
    target 568
  ]
  edge [
    source 523
    target 524
  ]
  edge [
    source 523
    target 568
  ]
  edge [
    source 523
    target 569
  ]
  edge [
    source 524
    target 525
  ]
  edge [
    source 524
    target 569
  ]
  edge [
    source 524
    target 570
  ]
  edge [
    source 525
    target 526
  ]
  edge [
    source 525
    target 570
  ]
  edge [
    source 525
    target 571
  ]
  edge [
    source 526
    target 527
  ]
  edge [
    source 526
    target 571
  ]
  edge [
    source 526
    target 572
  ]
  edge [
    source 527
    target 528
  ]
  edge [
    source 527
    target 572
  ]
  edge [
    source 527
    target 573
  ]
  edge [
    source 528
    target 529
  ]
  edge [
    source 528
    target 573
  ]
  edge [
    source 528
    target 574
  ]
  edge [
    source 529
    target 530
  ]
  edge [
    source 529
    target 574
  ]
  edge [
    source 529
    target 575
  ]
  edge [
    source 530
    target 531
  ]
  edge [
    source 530
    target 575
  ]
  edge [
    source 530
    target 576
  ]
  edge [
    source 531
    target 532
  ]
  edge [
    source 531
    target 576
  ]
  edge [
    source 531
    target 577
  ]
  edge [
    source 532
    target 533
  ]
  edge [
    source 532
    target 577
  ]
  edge [
    source 532
    target 578
  ]
  edge [
    source 533
    target 534
  ]
  edge [
    source 533
    target 578
  ]
  edge [
    source 533
    target 579
  ]
  edge [
    source 534
    target 535
  ]
  edge [
    source 534
    target 579
  ]
  edge [
    source 534
    target 580
  ]
  edge [
    source 535
    target 536
  ]
  edge [
    source 535
    target 580
  ]
  edge [
    source 535
    target 581
  ]
  edge [
    source 536
    target 537
  ]
  edge [
    source 536
    target 581
  ]
  edge [
    source 536
    target 582
  ]
  edge [
    source 537
    target 538
  ]
  edge [
    source 537
    target 582
  ]
  edge [
    source 537
    target 583
  ]
  edge [
    source 538
    target 539
  ]
  edge [
    source 538
    target 583
  ]
  edge [
    source 538
    target 584
  ]
  edge [
    source 539
    target 584
  ]
  edge [
    source 540
    target 541
  ]
  edge [
    source 540
    target 585
  ]
  edge [
    source 540
    target 586
  ]
  edge [
    source 541
    target 542
  ]
  edge [
    source 541
    target 586
  ]
  edge [
    source 541
    target 587
  ]
  edge [
    source 542
    target 543
  ]
  edge [
    source 542
    target 587
  ]
  edge [
    source 542
    target 588
  ]
  edge [
    source 543
    target 544
  ]
  edge [
    source 543
    target 588
  ]
  edge [
    source 543
    target 589
  ]
  edge [
    source 544
    target 545
  ]
  edge [
    source 544
    target 589
  ]
  edge [
    source 544
    target 590
  ]
  edge [
    source 545
    target 546
  ]
  edge [
    source 545
    target 590
  ]
  edge [
    source 545
    target 591
  ]
  edge [
    source 546
    target 547
  ]
  edge [
    source 546
    target 591
  ]
  edge [
    source 546
    target 592
  ]
  edge [
    source 547
    target 548
  ]
  edge [
    source 547
    target 592
  ]
  edge [
    source 547
    target 593
  ]
  edge [
    source 548
    target 549
  ]
  edge [
    source 548
    target 593
  ]
  edge [
    source 548
    target 594
  ]
  edge [
    source 549
    target 550
  ]
  edge [
    source 549
    target 594
  ]
  edge [
    source 549
    target 595
  ]
  edge [
    source 550
    target 551
  ]
  edge [
    source 550
    target 595
  ]
  edge [
    source 550
    target 596
  ]
  edge [
    source 551
    target 552
  ]
  edge [
    source 551
    target 596
  ]
  edge [
    source 551
    target 597
  ]
  edge [
    source 552
    target 553
  ]
  edge [
    source 552
    target 597
  ]
  edge [
    source 552
    target 598
  ]
  edge [
    source 553
    target 554
  ]
  edge [
    source 553
    target 598
  ]
  edge [
    source 553
    target 599
  ]
  edge [
    source 554
    target 555
  ]
  edge [
    source 554
    target 599
  ]
  edge [
    source 554
    target 600
  ]
  edge [
    source 555
    target 556
  ]
  edge [
    source 555
    target 600
  ]
  edge [
    source 555
    target 601
  ]
  edge [
    source 556
    target 557
  ]
  edge [
    source 556
    target 601
  ]
  edge [
    source 556
    target 602
  ]
  edge [
    source 557
    target 558
  ]
  edge [
    source 557
    target 602
  ]
  edge [
    source 557
    target 603
  ]
  edge [
    source 558
    target 559
  ]
  edge [
    source 558
    target 603
  ]
  edge [
    source 558
    target 604
  ]
  edge [
    source 559
    target 560
  ]
  edge [
    source 559
    target 604
  ]
  edge [
    source 559
    target 605
  ]
  edge [
    source 560
    target 561
  ]
  edge [
    source 560
    target 605
  ]
  edge [
    source 560
    target 606
  ]
  edge [
    source 561
    target 562
  ]
  edge [
    source 561
    target 606
  ]
  edge [
    source 561
    target 607
  ]
  edge [
    source 562
    target 563
  ]
  edge [
    source 562
    target 607
  ]
  edge [
    source 562
    target 608
  ]
  edge [
    source 563
    target 564
  ]
  edge [
    source 563
    target 608
  ]
  edge [
    source 563
    target 609
  ]
  edge [
    source 564
    target 565
  ]
  edge [
    source 564
    target 609
  ]
  edge [
    source 564
    target 610
  ]
  edge [
    source 565
    target 566
  ]
  edge [
    source 565
    target 610
  ]
  edge [
    source 565
    target 611
  ]
  edge [
    source 566
    target 567
  ]
  edge [
    source 566
    target 611
  ]
  edge [
    source 566
    target 612
  ]
  edge [
    source 567
    target 568
  ]
  edge [
    source 567
    target 612
  ]
  edge [
    source 567
    target 613
  ]
  edge [
    source 568
    target 569
  ]
  edge [
    source 568
    target 613
  ]
  edge [
    source 568
    target 614
  ]
  edge [
    source 569
    target 570
  ]
  edge [
    source 569
    target 614
  ]
  edge [
    source 569
    target 615
  ]
  edge [
    source 570
    target 571
  ]
  edge [
    source 570
    target 615
  ]
  edge [
    source 570
    target 616
  ]
  edge [
    source 571
    target 572
  ]
  edge [
    source 571
    target 616
  ]
  edge [
    source 571
    target 617
  ]
  edge [
    source 572
    target 573
  ]
  edge [
    source 572
    target 617
  ]
  edge [
    source 572
    target 618
  ]
  edge [
    source 573
    target 574
  ]
  edge [
    source 573
    target 618
  ]
  edge [
    source 573
    target 619
  ]
  edge [
    source 574
    target 575
  ]
  edge [
    source 574
    target 619
  ]
  edge [
    source 574
    target 620
  ]
  edge [
    source 575
    target 576
  ]
  edge [
    source 575
    target 620
  ]
  edge [
    source 575
    target 621
  ]
  edge [
    source 576
    target 577
  ]
  edge [
    source 576
    target 621
  ]
  edge [
    source 576
    target 622
  ]
  edge [
    source 577
    target 578
  ]
  edge [
    source 577
    target 622
  ]
  edge [
    source 577
    target 623
  ]
  edge [
    source 578
    target 579
  ]
  edge [
    source 578
    target 623
  ]
  edge [
    source 578
    target 624
  ]
  edge [
    source 579
    target 580
  ]
  edge [
    source 579
    target 624
  ]
  edge [
    source 579
    target 625
  ]
  edge [
    source 580
    target 581
  ]
  edge [
    source 580
    target 625
  ]
  edge [
    source 580
    target 626
  ]
  edge [
    source 581
    target 582
  ]
  edge [
    source 581
    target 626
  ]
  edge [
    source 581
    target 627
  ]
  edge [
    source 582
    target 583
  ]
  edge [
    source 582
    target 627
  ]
  edge [
    source 582
    target 628
  ]
  edge [
    source 583
    target 584
  ]
  edge [
    source 583
    target 628
  ]
  edge [
    source 583
    target 629
  ]
  edge [
    source 584
    target 629
  ]
  edge [
    source 585
    target 586
  ]
  edge [
    source 585
    target 630
  ]
  edge [
    source 585
    target 631
  ]
  edge [
    source 586
    target 587
  ]
  edge [
    source 586
    target 631
  ]
  edge [
    source 586
    target 632
  ]
  edge [
    source 587
    target 588
  ]
  edge [
    source 587
    target 632
  ]
  edge [
    source 587
    target 633
  ]
  edge [
    source 588
    target 589
  ]
  edge [
    source 588
    target 633
  ]
  edge [
    source 588
    target 634
  ]
  edge [
    source 589
    target 590
  ]
  edge [
    source 589
    target 634
  ]
  edge [
    source 589
    target 635
  ]
  edge [
    source 590
    target 591
  ]
  edge [
    source 590
    target 635
  ]
  edge [
    source 590
    target 636
  ]
  edge [
    source 591
    target 592
  ]
  edge [
    source 591
    target 636
  ]
  edge [
    source 591
    target 637
  ]
  edge [
    source 592
    target 593
  ]
  edge [
    source 592
    target 637
  ]
  edge [
    source 592
    target 638
  ]
  edge [
    source 593
    target 594
  ]
  edge [
    source 593
    target 638
  ]
  edge [
    source 593
    target 639
  ]
  edge [
    source 594
    target 595
  ]
  edge [
    source 594
    target 639
  ]
  edge [
    source 594
    target 640
  ]
  edge [
    source 595
    target 596
  ]
  edge [
    source 595
    target 640
  ]
  edge [
    source 595
    target 641
  ]
  edge [
    source 596
    target 597
  ]
  edge [
    source 596
    target 641
  ]
  edge [
    source 596
    target 642
  ]
  edge [
    source 597
    target 598
  ]
  edge [
    source 597
    target 642
  ]
  edge [
    source 597
    target 643
  ]
  edge [
    source 598
    target 599
  ]
  edge [
    source 598
    target 643
  ]
  edge [
    source 598
    target 644
  ]
  edge [
    source 599
    target 600
  ]
  edge [
    source 599
    target 644
  ]
  edge [
    source 599
    target 645
  ]
  edge [
    source 600
    target 601
  ]
  edge [
    source 600
    target 645
  ]
  edge [
    source 600
    target 646
  ]
  edge [
    source 601
    target 602
  ]
  edge [
    source 601
    target 646
  ]
  edge [
    source 601
    target 647
  ]
  edge [
    source 602
    target 603
  ]
  edge [
    source 602
    target 647
  ]
  edge [
    source 602
    target 648
  ]
  edge [
    source 603
    target 604
  ]
  edge [
    source 603
    target 648
  ]
  edge [
    source 603
    target 649
  ]
  edge [
    source 604
    target 605
  ]
  edge [
    source 604
    target 649
  ]
  edge [
    source 604
    target 650
  ]
  edge [
    source 605
    target 606
  ]
  edge [
    source 605
    target 650
  ]
  edge [
    source 605
    target 651
  ]
  edge [
    source 606
    target 607
  ]
  edge [
    source 606
    target 651
  ]
  edge [
    source 606
    target 652
  ]
  edge [
    source 607
    target 608
  ]
  edge [
    source 607
    target 652
  ]
  edge [
    source 607
    target 653
  ]
  edge [
    source 608
    target 609
  ]
  edge [
    source 608
    target 653
  ]
  edge [
    source 608
    target 654
  ]
  edge [
    source 609
    target 610
  ]
  edge [
    source 609
    target 654
  ]
  edge [
    source 609
    target 655
  ]
  edge [
    source 610
    target 611
  ]
  edge [
    source 610
    target 655
  ]
  edge [
    source 610
    target 656
  ]
  edge [
    source 611
    target 612
  ]
  edge [
    source 611
    target 656
  ]
  edge [
    source 611
    target 657
  ]
  edge [
    source 612
    target 613
  ]
  edge [
    source 612
    target 657
  ]
  edge [
    source 612
    target 658
  ]
  edge [
    source 613
    target 614
  ]
  edge [
    source 613
    target 658
  ]
  edge [
    source 613
    target 659
  ]
  edge [
    source 614
    target 615
  ]
  edge [
    source 614
    target 659
  ]
  edge [
    source 614
    target 660
  ]
  edge [
    source 615
    target 616
  ]
  edge [
    source 615
    target 660
  ]
  edge [
    source 615
    target 661
  ]
  edge [
    source 616
    target 617
  ]
  edge [
    source 616
    target 661
  ]
  edge [
    source 616
    target 662
  ]
  edge [
    source 617
    target 618
  ]
  edge [
    source 617
    target 662
  ]
  edge [
    source 617
    target 663
  ]
  edge [
    source 618
    target 619
  ]
  edge [
    source 618
    target 663
  ]
  edge [
    source 618
    target 664
  ]
  edge [
    source 619
    target 620
  ]
  edge [
    source 619
    target 664
  ]
  edge [
    source 619
    target 665
  ]
  edge [
    source 620
    target 621
  ]
  edge [
    source 620
    target 665
  ]
  edge [
    source 620
    target 666
  ]
  edge [
    source 621
    target 622
  ]
  edge [
    source 621
    target 666
  ]
  edge [
    source 621
    target 667
  ]
  edge [
    source 622
    target 623
  ]
  edge [
    source 622
    target 667
  ]
  edge [
    source 622
    target 668
  ]
  edge [
    source 623
    target 624
  ]
  edge [
    source 623
    target 668
  ]
  edge [
    source 623
    target 669
  ]
  edge [
    source 624
    target 625
  ]
  edge [
    source 624
    target 669
  ]
  edge [
    source 624
    target 670
  ]
  edge [
    source 625
    target 626
  ]
  edge [
    source 625
    target 670
  ]
  edge [
    source 625
    target 671
  ]
  edge [
    source 626
    target 627
  ]
  edge [
    source 626
    target 671
  ]
  edge [
    source 626
    target 672
  ]
  edge [
    source 627
    target 628
  ]
  edge [
    source 627
    target 672
  ]
  edge [
    source 627
    target 673
  ]
  edge [
    source 628
    target 629
  ]
  edge [
    source 628
    target 673
  ]
  edge [
    source 628
    target 674
  ]
  edge [
    source 629
    target 674
  ]
  edge [
    source 630
    target 631
  ]
  edge [
    source 630
    target 675
  ]
  edge [
    source 630
    target 676
  ]
  edge [
    source 631
    target 632
  ]
  edge [
    source 631
    target 676
  ]
  edge [
    source 631
    target 677
  ]
  edge [
    source 632
    target 633
  ]
  edge [
    source 632
    target 677
  ]
  edge [
    source 632
    target 678
  ]
  edge [
    source 633
    target 634
  ]
  edge [
    source 633
    target 678
  ]
  edge [
    source 633
    target 679
  ]
  edge [
    source 634
    target 635
  ]
  edge [
    source 634
    target 679
  ]
  edge [
    source 634
    target 680
  ]
  edge [
    source 635
    target 636
  ]
  edge [
    source 635
    target 680
  ]
  edge [
    source 635
    target 681
  ]
  edge [
    source 636
    target 637
  ]
  edge [
    source 636
    target 681
  ]
  edge [
    source 636
    target 682
  ]
  edge [
    source 637
    target 638
  ]
  edge [
    source 637
    target 682
  ]
  edge [
    source 637
    target 683
  ]
  edge [
    source 638
    target 639
  ]
  edge [
    source 638
    target 683
  ]
  edge [
    source 638
    target 684
  ]
  edge [
    source 639
    target 640
  ]
  edge [
    source 639
    target 684
  ]
  edge [
    source 639
    target 685
  ]
  edge [
    source 640
    target 641
  ]
  edge [
    source 640
    target 685
  ]
  edge [
    source 640
    target 686
  ]
  edge [
    source 641
    target 642
  ]
  edge [
    source 641
    target 686
  ]
  edge [
    source 641
    target 687
  ]
  edge [
    source 642
    target 643
  ]
  edge [
    source 642
    target 687
  ]
  edge [
    source 642
    target 688
  ]
  edge [
    source 643
    target 644
  ]
  edge [
    source 643
    target 688
  ]
  edge [
    source 643
    target 689
  ]
  edge [
    source 644
    target 645
  ]
  edge [
    source 644
    target 689
  ]
  edge [
    source 644
    target 690
  ]
  edge [
    source 645
    target 646
  ]
  edge [
    source 645
    target 690
  ]
  edge [
    source 645
    target 691
  ]
  edge [
    source 646
    target 647
  ]
  edge [
    source 646
    target 691
  ]
  edge [
    source 646
    target 692
  ]
  edge [
    source 647
    target 648
  ]
  edge [
    source 647
    target 692
  ]
  edge [
    source 647
    target 693
  ]
  edge [
    source 648
    target 649
  ]
  edge [
    source 648
    target 693
  ]
  edge [
    source 648
    target 694
  ]
  edge [
    source 649
    target 650
  ]
  edge [
    source 649
    target 694
  ]
  edge [
    source 649
    target 695
  ]
  edge [
    source 650
    target 651
  ]
  edge [
    source 650
    target 695
  ]
  edge [
    source 650
    target 696
  ]
  edge [
    source 651
    target 652
  ]
  edge [
    source 651
    target 696
  ]
  edge [
    source 651
    target 697
  ]
  edge [
    source 652
    target 653
  ]
  edge [
    source 652
    target 697
  ]
  edge [
    source 652
    target 698
  ]
  edge [
    source 653
    target 654
  ]
  edge [
    source 653
    target 698
  ]
  edge [
    source 653
    target 699
  ]
  edge [
    source 654
    target 655
  ]
  edge [
    source 654
    target 699
  ]
  edge [
    source 654
    target 700
  ]
  edge [
    source 655
    target 656
  ]
  edge [
    source 655
    target 700
  ]
  edge [
    source 655
    target 701
  ]
  edge [
    source 656
    target 657
  ]
  edge [
    source 656
    target 701
  ]
  edge [
    source 656
    target 702
  ]
  edge [
    source 657
    target 658
  ]
  edge [
    source 657
    target 702
  ]
  edge [
    source 657
    target 703
  ]
  edge [
    source 658
    target 659
  ]
  edge [
    source 658
    target 703
  ]
  edge [
    source 658
    target 704
  ]
  edge [
    source 659
    target 660
  ]
  edge [
    source 659
    target 704
  ]
  edge [
    source 659
    target 705
  ]
  edge [
    source 660
    target 661
  ]
  edge [
    source 660
    target 705
  ]
  edge [
    source 660
    target 706
  ]
  edge [
    source 661
    target 662
  ]
  edge [
    source 661
    target 706
  ]
  edge [
    source 661
    target 707
  ]
  edge [
    source 662
    target 663
  ]
  edge [
    source 662
    target 707
  ]
  edge [
    source 662
    target 708
  ]
  edge [
    source 663
    target 664
  ]
  edge [
    source 663
    target 708
  ]
  edge [
    source 663
    target 709
  ]
  edge [
    source 664
    target 665
  ]
  edge [
    source 664
    target 709
  ]
  edge [
    source 664
    target 710
  ]
  edge [
    source 665
    target 666
  ]
  edge [
    source 665
    target 710
  ]
  edge [
    source 665
    target 711
  ]
  edge [
    source 666
    target 667
  ]
  edge [
    source 666
    target 711
  ]
  edge [
    source 666
    target 712
  ]
  edge [
    source 667
    target 668
  ]
  edge [
    source 667
    target 712
  ]
  edge [
    source 667
    target 713
  ]
  edge [
    source 668
    target 669
  ]
  edge [
    source 668
    target 713
  ]
  edge [
    source 668
    target 714
  ]
  edge [
    source 669
    target 670
  ]
  edge [
    source 669
    target 714
  ]
  edge [
    source 669
    target 715
  ]
  edge [
    source 670
    target 671
  ]
  edge [
    source 670
    target 715
  ]
  edge [
    source 670
    target 716
  ]
  edge [
    source 671
    target 672
  ]
  edge [
    source 671
    target 716
  ]
  edge [
    source 671
    target 717
  ]
  edge [
    source 672
    target 673
  ]
  edge [
    source 672
    target 717
  ]
  edge [
    source 672
    target 718
  ]
  edge [
    source 673
    target 674
  ]
  edge [
    source 673
    target 718
  ]
  edge [
    source 673
    target 719
  ]
  edge [
    source 674
    target 719
  ]
  edge [
    source 675
    target 676
  ]
  edge [
    source 675
    target 720
  ]
  edge [
    source 675
    target 721
  ]
  edge [
    source 676
    target 677
  ]
  edge [
    source 676
    target 721
  ]
  edge [
    source 676
    target 722
  ]
  edge [
    source 677
    target 678
  ]
  edge [
    source 677
    target 722
  ]
  edge [
    source 677
    target 723
  ]
  edge [
    source 678
    target 679
  ]
  edge [
    source 678
    target 723
  ]
  edge [
    source 678
    target 724
  ]
  edge [
    source 679
    target 680
  ]
  edge [
    source 679
    target 724
  ]
  edge [
    source 679
    target 725
  ]
  edge [
    source 680
    target 681
  ]
  edge [
    source 680
    target 725
  ]
  edge [
    source 680
    target 726
  ]
  edge [
    source 681
    target 682
  ]
  edge [
    source 681
    target 726
  ]
  edge [
    source 681
    target 727
  ]
  edge [
    source 682
    target 683
  ]
  edge [
    source 682
    target 727
  ]
  edge [
    source 682
    target 728
  ]
  edge [
    source 683
    target 684
  ]
  edge [
    source 683
    target 728
  ]
  edge [
    source 683
    target 729
  ]
  edge [
    source 684
    target 685
  ]
  edge [
    source 684
    target 729
  ]
  edge [
    source 684
    target 730
  ]
  edge [
    source 685
    target 686
  ]
  edge [
    source 685
    target 730
  ]
  edge [
    source 685
    target 731
  ]
  edge [
    source 686
    target 687
  ]
  edge [
    source 686
    target 731
  ]
  edge [
    source 686
    target 732
  ]
  edge [
    source 687
    target 688
  ]
  edge [
    source 687
    target 732
  ]
  edge [
    source 687
    target 733
  ]
  edge [
    source 688
    target 689
  ]
  edge [
    source 688
    target 733
  ]
  edge [
    source 688
    target 734
  ]
  edge [
    source 689
    target 690
  ]
  edge [
    source 689
    target 734
  ]
  edge [
    source 689
    target 735
  ]
  edge [
    source 690
    target 691
  ]
  edge [
    source 690
    target 735
  ]
  edge [
    source 690
    target 736
  ]
  edge [
    source 691
    target 692
  ]
  edge [
    source 691
    target 736
  ]
  edge [
    source 691
    target 737
  ]
  edge [
    source 692
    target 693
  ]
  edge [
    source 692
    target 737
  ]
  edge [
    source 692
    target 738
  ]
  edge [
    source 693
    target 694
  ]
  edge [
    source 693
    target 738
  ]
  edge [
    source 693
    target 739
  ]
  edge [
    source 694
    target 695
  ]
  edge [
    source 694
    target 739
  ]
  edge [
    source 694
    target 740
  ]
  edge [
    source 695
    target 696
  ]
  edge [
    source 695
    target 740
  ]
  edge [
    source 695
    target 741
  ]
  edge [
    source 696
    target 697
  ]
  edge [
    source 696
    target 741
  ]
  edge [
    source 696
    target 742
  ]
  edge [
    source 697
    target 698
  ]
  edge [
    source 697
    target 742
  ]
  edge [
    source 697
    target 743
  ]
  edge [
    source 698
    target 699
  ]
  edge [
    source 698
    target 743
  ]
  edge [
    source 698
    target 744
  ]
  edge [
    source 699
    target 700
  ]
  edge [
    source 699
    target 744
  ]
  edge [
    source 699
    target 745
  ]
  edge [
    source 700
    target 701
  ]
  edge [
    source 700
    target 745
  ]
  edge [
    source 700
    target 746
  ]
  edge [
    source 701
    target 702
  ]
  edge [
    source 701
    target 746
  ]
  edge [
    source 701
    target 747
  ]
  edge [
    source 702
    target 703
  ]
  edge [
    source 702
    target 747
  ]
  edge [
    source 702
    target 748
  ]
  edge [
    source 703
    target 704
  ]
  edge [
    source 703
    target 748
  ]
  edge [
    source 703
    target 749
  ]
  edge [
    source 704
    target 705
  ]
  edge [
    source 704
    target 749
  ]
  edge [
    source 704
    target 750
  ]
  edge [
    source 705
    target 706
  ]
  edge [
    source 705
    target 750
  ]
  edge [
    source 705
    target 751
  ]
  edge [
    source 706
    target 707
  ]
  edge [
    source 706
    target 751
  ]
  edge [
    source 706
    target 752
  ]
  edge [
    source 707
    target 708
  ]
  edge [
    source 707
    target 752
  ]
  edge [
    source 707
    target 753
  ]
  edge [
    source 708
    target 709
  ]
  edge [
    source 708
    target 753
  ]
  edge [
    source 708
    target 754
  ]
  edge [
    source 709
    target 710
  ]
  edge [
    source 709
    target 754
  ]
  edge [
    source 709
    target 755
  ]
  edge [
    source 710
    target 711
  ]
  edge [
    source 710
    target 755
  ]
  edge [
    source 710
    target 756
  ]
  edge [
    source 711
    target 712
  ]
  edge [
    source 711
    target 756
  ]
  edge [
    source 711
    target 757
  ]
  edge [
    source 712
    target 713
  ]
  edge [
    source 712
    target 757
  ]
  edge [
    source 712
    target 758
  ]
  edge [
    source 713
    target 714
  ]
  edge [
    source 713
    target 758
  ]
  edge [
    source 713
    target 759
  ]
  edge [
    source 714
    target 715
  ]
  edge [
    source 714
    target 759
  ]
  edge [
    source 714
    target 760
  ]
  edge [
    source 715
    target 716
  ]
  edge [
    source 715
    target 760
  ]
  edge [
    source 715
    target 761
  ]
  edge [
    source 716
    target 717
  ]
  edge [
    source 716
    target 761
  ]
  edge [
    source 716
    target 762
  ]
  edge [
    source 717
    target 718
  ]
  edge [
    source 717
    target 762
  ]
  edge [
    source 717
    target 763
  ]
  edge [
    source 718
    target 719
  ]
  edge [
    source 718
    target 763
  ]
  edge [
    source 718
    target 764
  ]
  edge [
    source 719
    target 764
  ]
  edge [
    source 720
    target 721
  ]
  edge [
    source 720
    target 765
  ]
  edge [
    source 720
    target 766
  ]
  edge [
    source 721
    target 722
  ]
  edge [
    source 721
    target 766
  ]
  edge [
    source 721
    target 767
  ]
  edge [
    source 722
    target 723
  ]
  edge [
    source 722
    target 767
  ]
  edge [
    source 722
    target 768
  ]
  edge [
    source 723
    target 724
  ]
  edge [
    source 723
    target 768
  ]
  edge [
    source 723
    target 769
  ]
  edge [
    source 724
    target 725
  ]
  edge [
    source 724
    target 769
  ]
  edge [
    source 724
    target 770
  ]
  edge [
    source 725
    target 726
  ]
  edge [
    source 725
    target 770
  ]
  edge [
    source 725
    target 771
  ]
  edge [
    source 726
    target 727
  ]
  edge [
    source 726
    target 771
  ]
  edge [
    source 726
    target 772
  ]
  edge [
    source 727
    target 728
  ]
  edge [
    source 727
    target 772
  ]
  edge [
    source 727
    target 773
  ]
  edge [
    source 728
    target 729
  ]
  edge [
    source 728
    target 773
  ]
  edge [
    source 728
    target 774
  ]
  edge [
    source 729
    target 730
  ]
  edge [
    source 729
    target 774
  ]
  edge [
    source 729
    target 775
  ]
  edge [
    source 730
    target 731
  ]
  edge [
    source 730
    target 775
  ]
  edge [
    source 730
    target 776
  ]
  edge [
    source 731
    target 732
  ]
  edge [
    source 731
    target 776
  ]
  edge [
    source 731
    target 777
  ]
  edge [
    source 732
    target 733
  ]
  edge [
    source 732
    target 777
  ]
  edge [
    source 732
    target 778
  ]
  edge [
    source 733
    target 734
  ]
  edge [
    source 733
    target 778
  ]
  edge [
    source 733
    target 779
  ]
  edge [
    source 734
    target 735
  ]
  edge [
    source 734
    target 779
  ]
  edge [
    source 734
    target 780
  ]
  edge [
    source 735
    target 736
  ]
  edge [
    source 735
    target 780
  ]
  edge [
    source 735
    target 781
  ]
  edge [
    source 736
    target 737
  ]
  edge [
    source 736
    target 781
  ]
  edge [
    source 736
    target 782
  ]
  edge [
    source 737
    target 738
  ]
  edge [
    source 737
    target 782
  ]
  edge [
    source 737
    target 783
  ]
  edge [
    source 738
    target 739
  ]
  edge [
    source 738
    target 783
  ]
  edge [
    source 738
    target 784
  ]
  edge [
    source 739
    target 740
  ]
  edge [
    source 739
    target 784
  ]
  edge [
    source 739
    target 785
  ]
  edge [
    source 740
    target 741
  ]
  edge [
    source 740
    target 785
  ]
  edge [
    source 740
    target 786
  ]
  edge [
    source 741
    target 742
  ]
  edge [
    source 741
    target 786
  ]
  edge [
    source 741
    target 787
  ]
  edge [
    source 742
    target 743
  ]
  edge [
    source 742
    target 787
  ]
  edge [
    source 742
    target 788
  ]
  edge [
    source 743
    target 744
  ]
  edge [
    source 743
    target 788
  ]
  edge [
    source 743
    target 789
  ]
  edge [
    source 744
    target 745
  ]
  edge [
    source 744
    target 789
  ]
  edge [
    source 744
    target 790
  ]
  edge [
    source 745
    target 746
  ]
  edge [
    source 745
    target 790
  ]
  edge [
    source 745
    target 791
  ]
  edge [
    source 746
    target 747
  ]
  edge [
    source 746
    target 791
  ]
  edge [
    source 746
    target 792
  ]
  edge [
    source 747
    target 748
  ]
  edge [
    source 747
    target 792
  ]
  edge [
    source 747
    target 793
  ]
  edge [
    source 748
    target 749
  ]
  edge [
    source 748
    target 793
  ]
  edge [
    source 748
    target 794
  ]
  edge [
    source 749
    target 750
  ]
  edge [
    source 749
    target 794
  ]
  edge [
    source 749
    target 795
  ]
  edge [
    source 750
    target 751
  ]
  edge [
    source 750
    target 795
  ]
  edge [
    source 750
    target 796
  ]
  edge [
    source 751
    target 752
  ]
  edge [
    source 751
    target 796
  ]
  edge [
    source 751
    target 797
  ]
  edge [
    source 752
    target 753
  ]
  edge [
    source 752
    target 797
  ]
  edge [
    source 752
    target 798
  ]
  edge [
    source 753
    target 754
  ]
  edge [
    source 753
    target 798
  ]
  edge [
    source 753
    target 799
  ]
  edge [
    source 754
    target 755
  ]
  edge [
    source 754
    target 799
  ]
  edge [
    source 754
    target 800
  ]
  edge [
    source 755
    target 756
  ]
  edge [
    source 755
    target 800
  ]
  edge [
    source 755
    target 801
  ]
  edge [
    source 756
    target 757
  ]
  edge [
    source 756
    target 801
  ]
  edge [
    source 756
    target 802
  ]
  edge [
    source 757
    target 758
  ]
  edge [
    source 757
    target 802
  ]
  edge [
    source 757
    target 803
  ]
  edge [
    source 758
    target 759
  ]
  edge [
    source 758
    target 803
  ]
  edge [
    source 758
    target 804
  ]
  edge [
    source 759
    target 760
  ]
  edge [
    source 759
    target 804
  ]
  edge [
    source 759
    target 805
  ]
  edge [
    source 760
    target 761
  ]
  edge [
    source 760
    target 805
  ]
  edge [
    source 760
    target 806
  ]
  edge [
    source 761
    target 762
  ]
  edge [
    source 761
    target 806
  ]
  edge [
    source 761
    target 807
  ]
  edge [
    source 762
    target 763
  ]
  edge [
    source 762
    target 807
  ]
  edge [
    source 762
    target 808
  ]
  edge [
    source 763
    target 764
  ]
  edge [
    source 763
    target 808
  ]
  edge [
    source 763
    target 809
  ]
  edge [
    source 764
    target 809
  ]
  edge [
    source 765
    target 766
  ]
  edge [
    source 765
    target 810
  ]
  edge [
    source 765
    target 811
  ]
  edge [
    source 766
    target 767
  ]
  edge [
    source 766
    target 811
  ]
  edge [
    source 766
    target 812
  ]
  edge [
    source 767
    target 768
  ]
  edge [
    source 767
    target 812
  ]
  edge [
    source 767
    target 813
  ]
  edge [
    source 768
    target 769
  ]
  edge [
    source 768
    target 813
  ]
  edge [
    source 768
    target 814
  ]
  edge [
    source 769
    target 770
  ]
  edge [
    source 769
    target 814
  ]
  edge [
    source 769
    target 815
  ]
  edge [
    source 770
    target 771
  ]
  edge [
    source 770
    target 815
  ]
  edge [
    source 770
    target 816
  ]
  edge [
    source 771
    target 772
  ]
  edge [
    source 771
    target 816
  ]
  edge [
    source 771
    target 817
  ]
  edge [
    source 772
    target 773
  ]
  edge [
    source 772
    target 817
  ]
  edge [
    source 772
    target 818
  ]
  edge [
    source 773
    target 774
  ]
  edge [
    source 773
    target 818
  ]
  edge [
    source 773
    target 819
  ]
  edge [
    source 774
    target 775
  ]
  edge [
    source 774
    target 819
  ]
  edge [
    source 774
    target 820
  ]
  edge [
    source 775
    target 776
  ]
  edge [
    source 775
    target 820
  ]
  edge [
    source 775
    target 821
  ]
  edge [
    source 776
    target 777
  ]
  edge [
    source 776
    target 821
  ]
  edge [
    source 776
    target 822
  ]
  edge [
    source 777
    target 778
  ]
  edge [
    source 777
    target 822
  ]
  edge [
    source 777
    target 823
  ]
  edge [
    source 778
    target 779
  ]
  edge [
    source 778
    target 823
  ]
  edge [
    source 778
    target 824
  ]
  edge [
    source 779
    target 780
  ]
  edge [
    source 779
    target 824
  ]
  edge [
    source 779
    target 825
  ]
  edge [
    source 780
    target 781
  ]
  edge [
    source 780
    target 825
  ]
  edge [
    source 780
    target 826
  ]
  edge [
    source 781
    target 782
  ]
  edge [
    source 781
    target 826
  ]
  edge [
    source 781
    target 827
  ]
  edge [
    source 782
    target 783
  ]
  edge [
    source 782
    target 827
  ]
  edge [
    source 782
    target 828
  ]
  edge [
    source 783
    target 784
  ]
  edge [
    source 783
    target 828
  ]
  edge [
    source 783
    target 829
  ]
  edge [
    source 784
    target 785
  ]
  edge [
    source 784
    target 829
  ]
  edge [
    source 784
    target 830
  ]
  edge [
    source 785
    target 786
  ]
  edge [
    source 785
    target 830
  ]
  edge [
    source 785
    target 831
  ]
  edge [
    source 786
    target 787
  ]
  edge [
    source 786
    target 831
  ]
  edge [
    source 786
    target 832
  ]
  edge [
    source 787
    target 788
  ]
  edge [
    source 787
    target 832
  ]
  edge [
    source 787
    target 833
  ]
  edge [
    source 788
    target 789
  ]
  edge [
    source 788
    target 833
  ]
  edge [
    source 788
    target 834
  ]
  edge [
    source 789
    target 790
  ]
  edge [
    source 789
    target 834
  ]
  edge [
    source 789
    target 835
  ]
  edge [
    source 790
    target 791
  ]
  edge [
    source 790
    target 835
  ]
  edge [
    source 790
    target 836
  ]
  edge [
    source 791
    target 792
  ]
  edge [
    source 791
    target 836
  ]
  edge [
    source 791
    target 837
  ]
  edge [
    source 792
    target 793
  ]
  edge [
    source 792
    target 837
  ]
  edge [
    source 792
    target 838
  ]
  edge [
    source 793
    target 794
  ]
  edge [
    source 793
    target 838
  ]
  edge [
    source 793
    target 839
  ]
  edge [
    source 794
    target 795
  ]
  edge [
    source 794
    target 839
  ]
  edge [
    source 794
    target 840
  ]
  edge [
    source 795
    target 796
  ]
  edge [
    source 795
    target 840
  ]
  edge [
    source 795
    target 841
  ]
  edge [
    source 796
    target 797
  ]
  edge [
    source 796
    target 841
  ]
  edge [
    source 796
    target 842
  ]
  edge [
    source 797
    target 798
  ]
  edge [
    source 797
    target 842
  ]
  edge [
    source 797
    target 843
  ]
  edge [
    source 798
    target 799
  ]
  edge [
    source 798
    target 843
  ]
  edge [
    source 798
    target 844
  ]
  edge [
    source 799
    target 800
  ]
  edge [
    source 799
    target 844
  ]
  edge [
    source 799
    target 845
  ]
  edge [
    source 800
    target 801
  ]
  edge [
    source 800
    target 845
  ]
  edge [
    source 800
    target 846
  ]
  edge [
    source 801
    target 802
  ]
  edge [
    source 801
    target 846
  ]
  edge [
    source 801
    target 847
  ]
  edge [
    source 802
    target 803
  ]
  edge [
    source 802
    target 847
  ]
  edge [
    source 802
    target 848
  ]
  edge [
    source 803
    target 804
  ]
  edge [
    source 803
    target 848
  ]
  edge [
    source 803
    target 849
  ]
  edge [
    source 804
    target 805
  ]
  edge [
    source 804
    target 849
  ]
  edge [
    source 804
    target 850
  ]
  edge [
    source 805
    target 806
  ]
  edge [
    source 805
    target 850
  ]
  edge [
    source 805
    target 851
  ]
  edge [
    source 806
    target 807
  ]
  edge [
    source 806
    target 851
  ]
  edge [
    source 806
    target 852
  ]
  edge [
    source 807
    target 808
  ]
  edge [
    source 807
    target 852
  ]
  edge [
    source 807
    target 853
  ]
  edge [
    source 808
    target 809
  ]
  edge [
    source 808
    target 853
  ]
  edge [
    source 808
    target 854
  ]
  edge [
    source 809
    target 854
  ]
  edge [
    source 810
    target 811
  ]
  edge [
    source 810
    target 855
  ]
  edge [
    source 810
    target 856
  ]
  edge [
    source 811
    target 812
  ]
  edge [
    source 811
    target 856
  ]
  edge [
    source 811
    target 857
  ]
  edge [
    source 812
    target 813
  ]
  edge [
    source 812
    target 857
  ]
  edge [
    source 812
    target 858
  ]
  edge [
    source 813
    target 814
  ]
  edge [
    source 813
    target 858
  ]
  edge [
    source 813
    target 859
  ]
  edge [
    source 814
    target 815
  ]
  edge [
    source 814
    target 859
  ]
  edge [
    source 814
    target 860
  ]
  edge [
    source 815
    target 816
  ]
  edge [
    source 815
    target 860
  ]
  edge [
    source 815
    target 861
  ]
  edge [
    source 816
    target 817
  ]
  edge [
    source 816
    target 861
  ]
  edge [
    source 816
    target 862
  ]
  edge [
    source 817
    target 818
  ]
  edge [
    source 817
    target 862
  ]
  edge [
    source 817
    target 863
  ]
  edge [
    source 818
    target 819
  ]
  edge [
    source 818
    target 863
  ]
  edge [
    source 818
    target 864
  ]
  edge [
    source 819
    target 820
  ]
  edge [
    source 819
    target 864
  ]
  edge [
    source 819
    target 865
  ]
  edge [
    source 820
    target 821
  ]
  edge [
    source 820
    target 865
  ]
  edge [
    source 820
    target 866
  ]
  edge [
    source 821
    target 822
  ]
  edge [
    source 821
    target 866
  ]
  edge [
    source 821
    target 867
  ]
  edge [
    source 822
    target 823
  ]
  edge [
    source 822
    target 867
  ]
  edge [
    source 822
    target 868
  ]
  edge [
    source 823
    target 824
  ]
  edge [
    source 823
    target 868
  ]
  edge [
    source 823
    target 869
  ]
  edge [
    source 824
    target 825
  ]
  edge [
    source 824
    target 869
  ]
  edge [
    source 824
    target 870
  ]
  edge [
    source 825
    target 826
  ]
  edge [
    source 825
    target 870
  ]
  edge [
    source 825
    target 871
  ]
  edge [
    source 826
    target 827
  ]
  edge [
    source 826
    target 871
  ]
  edge [
    source 826
    target 872
  ]
  edge [
    source 827
    target 828
  ]
  edge [
    source 827
    target 872
  ]
  edge [
    source 827
    target 873
  ]
  edge [
    source 828
    target 829
  ]
  edge [
    source 828
    target 873
  ]
  edge [
    source 828
    target 874
  ]
  edge [
    source 829
    target 830
  ]
  edge [
    source 829
    target 874
  ]
  edge [
    source 829
    target 875
  ]
  edge [
    source 830
    target 831
  ]
  edge [
    source 830
    target 875
  ]
  edge [
    source 830
    target 876
  ]
  edge [
    source 831
    target 832
  ]
  edge [
    source 831
    target 876
  ]
  edge [
    source 831
    target 877
  ]
  edge [
    source 832
    target 833
  ]
  edge [
    source 832
    target 877
  ]
  edge [
    source 832
    target 878
  ]
  edge [
    source 833
    target 834
  ]
  edge [
    source 833
    target 878
  ]
  edge [
    source 833
    target 879
  ]
  edge [
    source 834
    target 835
  ]
  edge [
    source 834
    target 879
  ]
  edge [
    source 834
    target 880
  ]
  edge [
    source 835
    target 836
  ]
  edge [
    source 835
    target 880
  ]
  edge [
    source 835
    target 881
  ]
  edge [
    source 836
    target 837
  ]
  edge [
    source 836
    target 881
  ]
  edge [
    source 836
    target 882
  ]
  edge [
    source 837
    target 838
  ]
  edge [
    source 837
    target 882
  ]
  edge [
    source 837
    target 883
  ]
  edge [
    source 838
    target 839
  ]
  edge [
    source 838
    target 883
  ]
  edge [
    source 838
    target 884
  ]
  edge [
    source 839
    target 840
  ]
  edge [
    source 839
    target 884
  ]
  edge [
    source 839
    target 885
  ]
  edge [
    source 840
    target 841
  ]
  edge [
    source 840
    target 885
  ]
  edge [
    source 840
    target 886
  ]
  edge [
    source 841
    target 842
  ]
  edge [
    source 841
    target 886
  ]
  edge [
    source 841
    target 887
  ]
  edge [
    source 842
    target 843
  ]
  edge [
    source 842
    target 887
  ]
  edge [
    source 842
    target 888
  ]
  edge [
    source 843
    target 844
  ]
  edge [
    source 843
    target 888
  ]
  edge [
    source 843
    target 889
  ]
  edge [
    source 844
    target 845
  ]
  edge [
    source 844
    target 889
  ]
  edge [
    source 844
    target 890
  ]
  edge [
    source 845
    target 846
  ]
  edge [
    source 845
    target 890
  ]
  edge [
    source 845
    target 891
  ]
  edge [
    source 846
    target 847
  ]
  edge [
    source 846
    target 891
  ]
  edge [
    source 846
    target 892
  ]
  edge [
    source 847
    target 848
  ]
  edge [
    source 847
    target 892
  ]
  edge [
    source 847
    target 893
  ]
  edge [
    source 848
    target 849
  ]
  edge [
    source 848
    target 893
  ]
  edge [
    source 848
    target 894
  ]
  edge [
    source 849
    target 850
  ]
  edge [
    source 849
    target 894
  ]
  edge [
    source 849
    target 895
  ]
  edge [
    source 850
    target 851
  ]
  edge [
    source 850
    target 895
  ]
  edge [
    source 850
    target 896
  ]
  edge [
    source 851
    target 852
  ]
  edge [
    source 851
    target 896
  ]
  edge [
    source 851
    target 897
  ]
  edge [
    source 852
    target 853
  ]
  edge [
    source 852
    target 897
  ]
  edge [
    source 852
    target 898
  ]
  edge [
    source 853
    target 854
  ]
  edge [
    source 853
    target 898
  ]
  edge [
    source 853
    target 899
  ]
  edge [
    source 854
    target 899
  ]
  edge [
    source 855
    target 856
  ]
  edge [
    source 855
    target 900
  ]
  edge [
    source 855
    target 901
  ]
  edge [
    source 856
    target 857
  ]
  edge [
    source 856
    target 901
  ]
  edge [
    source 856
    target 902
  ]
  edge [
    source 857
    target 858
  ]
  edge [
    source 857
    target 902
  ]
  edge [
    source 857
    target 903
  ]
  edge [
    source 858
    target 859
  ]
  edge [
    source 858
    target 903
  ]
  edge [
    source 858
    target 904
  ]
  edge [
    source 859
    target 860
  ]
  edge [
    source 859
    target 904
  ]
  edge [
    source 859
    target 905
  ]
  edge [
    source 860
    target 861
  ]
  edge [
    source 860
    target 905
  ]
  edge [
    source 860
    target 906
  ]
  edge [
    source 861
    target 862
  ]
  edge [
    source 861
    target 906
  ]
  edge [
    source 861
    target 907
  ]
  edge [
    source 862
    target 863
  ]
  edge [
    source 862
    target 907
  ]
  edge [
    source 862
    target 908
  ]
  edge [
    source 863
    target 864
  ]
  edge [
    source 863
    target 908
  ]
  edge [
    source 863
    target 909
  ]
  edge [
    source 864
    target 865
  ]
  edge [
    source 864
    target 909
  ]
  edge [
    source 864
    target 910
  ]
  edge [
    source 865
    target 866
  ]
  edge [
    source 865
    target 910
  ]
  edge [
    source 865
    target 911
  ]
  edge [
    source 866
    target 867
  ]
  edge [
    source 866
    target 911
  ]
  edge [
    source 866
    target 912
  ]
  edge [
    source 867
    target 868
  ]
  edge [
    source 867
    target 912
  ]
  edge [
    source 867
    target 913
  ]
  edge [
    source 868
    target 869
  ]
  edge [
    source 868
    target 913
  ]
  edge [
    source 868
    target 914
  ]
  edge [
    source 869
    target 870
  ]
  edge [
    source 869
    target 914
  ]
  edge [
    source 869
    target 915
  ]
  edge [
    source 870
    target 871
  ]
  edge [
    source 870
    target 915
  ]
  edge [
    source 870
    target 916
  ]
  edge [
    source 871
    target 872
  ]
  edge [
    source 871
    target 916
  ]
  edge [
    source 871
    target 917
  ]
  edge [
    source 872
    target 873
  ]
  edge [
    source 872
    target 917
  ]
  edge [
    source 872
    target 918
  ]
  edge [
    source 873
    target 874
  ]
  edge [
    source 873
    target 918
  ]
  edge [
    source 873
    target 919
  ]
  edge [
    source 874
    target 875
  ]
  edge [
    source 874
    target 919
  ]
  edge [
    source 874
    target 920
  ]
  edge [
    source 875
    target 876
  ]
  edge [
    source 875
    target 920
  ]
  edge [
    source 875
    target 921
  ]
  edge [
    source 876
    target 877
  ]
  edge [
    source 876
    target 921
  ]
  edge [
    source 876
    target 922
  ]
  edge [
    source 877
    target 878
  ]
  edge [
    source 877
    target 922
  ]
  edge [
    source 877
    target 923
  ]
  edge [
    source 878
    target 879
  ]
  edge [
    source 878
    target 923
  ]
  edge [
    source 878
    target 924
  ]
  edge [
    source 879
    target 880
  ]
  edge [
    source 879
    target 924
  ]
  edge [
    source 879
    target 925
  ]
  edge [
    source 880
    target 881
  ]
  edge [
    source 880
    target 925
  ]
  edge [
    source 880
    target 926
  ]
  edge [
    source 881
    target 882
  ]
  edge [
    source 881
    target 926
  ]
  edge [
    source 881
    target 927
  ]
  edge [
    source 882
    target 883
  ]
  edge [
    source 882
    target 927
  ]
  edge [
    source 882
    target 928
  ]
  edge [
    source 883
    target 884
  ]
  edge [
    source 883
    target 928
  ]
  edge [
    source 883
    target 929
  ]
  edge [
    source 884
    target 885
  ]
  edge [
    source 884
    target 929
  ]
  edge [
    source 884
    target 930
  ]
  edge [
    source 885
    target 886
  ]
  edge [
    source 885
    target 930
  ]
  edge [
    source 885
    target 931
  ]
  edge [
    source 886
    target 887
  ]
  edge [
    source 886
    target 931
  ]
  edge [
    source 886
    target 932
  ]
  edge [
    source 887
    target 888
  ]
  edge [
    source 887
    target 932
  ]
  edge [
    source 887
    target 933
  ]
  edge [
    source 888
    target 889
  ]
  edge [
    source 888
    target 933
  ]
  edge [
    source 888
    target 934
  ]
  edge [
    source 889
    target 890
  ]
  edge [
    source 889
    target 934
  ]
  edge [
    source 889
    target 935
  ]
  edge [
    source 890
    target 891
  ]
  edge [
    source 890
    target 935
  ]
  edge [
    source 890
    target 936
  ]
  edge [
    source 891
    target 892
  ]
  edge [
    source 891
    target 936
  ]
  edge [
    source 891
    target 937
  ]
  edge [
    source 892
    target 893
  ]
  edge [
    source 892
    target 937
  ]
  edge [
    source 892
    target 938
  ]
  edge [
    source 893
    target 894
  ]
  edge [
    source 893
    target 938
  ]
  edge [
    source 893
    target 939
  ]
  edge [
    source 894
    target 895
  ]
  edge [
    source 894
    target 939
  ]
  edge [
    source 894
    target 940
  ]
  edge [
    source 895
    target 896
  ]
  edge [
    source 895
    target 940
  ]
  edge [
    source 895
    target 941
  ]
  edge [
    source 896
    target 897
  ]
  edge [
    source 896
    target 941
  ]
  edge [
    source 896
    target 942
  ]
  edge [
    source 897
    target 898
  ]
  edge [
    source 897
    target 942
  ]
  edge [
    source 897
    target 943
  ]
  edge [
    source 898
    target 899
  ]
  edge [
    source 898
    target 943
  ]
  edge [
    source 898
    target 944
  ]
  edge [
    source 899
    target 944
  ]
  edge [
    source 900
    target 901
  ]
  edge [
    source 900
    target 945
  ]
  edge [
    source 900
    target 946
  ]
  edge [
    source 901
    target 902
  ]
  edge [
    source 901
    target 946
  ]
  edge [
    source 901
    target 947
  ]
  edge [
    source 902
    target 903
  ]
  edge [
    source 902
    target 947
  ]
  edge [
    source 902
    target 948
  ]
  edge [
    source 903
    target 904
  ]
  edge [
    source 903
    target 948
  ]
  edge [
    source 903
    target 949
  ]
  edge [
    source 904
    target 905
  ]
  edge [
    source 904
    target 949
  ]
  edge [
    source 904
    target 950
  ]
  edge [
    source 905
    target 906
  ]
  edge [
    source 905
    target 950
  ]
  edge [
    source 905
    target 951
  ]
  edge [
    source 906
    target 907
  ]
  edge [
    source 906
    target 951
  ]
  edge [
    source 906
    target 952
  ]
  edge [
    source 907
    target 908
  ]
  edge [
    source 907
    target 952
  ]
  edge [
    source 907
    target 953
  ]
  edge [
    source 908
    target 909
  ]
  edge [
    source 908
    target 953
  ]
  edge [
    source 908
    target 954
  ]
  edge [
    source 909
    target 910
  ]
  edge [
    source 909
    target 954
  ]
  edge [
    source 909
    target 955
  ]
  edge [
    source 910
    target 911
  ]
  edge [
    source 910
    target 955
  ]
  edge [
    source 910
    target 956
  ]
  edge [
    source 911
    target 912
  ]
  edge [
    source 911
    target 956
  ]
  edge [
    source 911
    target 957
  ]
  edge [
    source 912
    target 913
  ]
  edge [
    source 912
    target 957
  ]
  edge [
    source 912
    target 958
  ]
  edge [
    source 913
    target 914
  ]
  edge [
    source 913
    target 958
  ]
  edge [
    source 913
    target 959
  ]
  edge [
    source 914
    target 915
  ]
  edge [
    source 914
    target 959
  ]
  edge [
    source 914
    target 960
  ]
  edge [
    source 915
    target 916
  ]
  edge [
    source 915
    target 960
  ]
  edge [
    source 915
    target 961
  ]
  edge [
    source 916
    target 917
  ]
  edge [
    source 916
    target 961
  ]
  edge [
    source 916
    target 962
  ]
  edge [
    source 917
    target 918
  ]
  edge [
    source 917
    target 962
  ]
  edge [
    source 917
    target 963
  ]
  edge [
    source 918
    target 919
  ]
  edge [
    source 918
    target 963
  ]
  edge [
    source 918
    target 964
  ]
  edge [
    source 919
    target 920
  ]
  edge [
    source 919
    target 964
  ]
  edge [
    source 919
    target 965
  ]
  edge [
    source 920
    target 921
  ]
  edge [
    source 920
    target 965
  ]
  edge [
    source 920
    target 966
  ]
  edge [
    source 921
    target 922
  ]
  edge [
    source 921
    target 966
  ]
  edge [
    source 921
    target 967
  ]
  edge [
    source 922
    target 923
  ]
  edge [
    source 922
    target 967
  ]
  edge [
    source 922
    target 968
  ]
  edge [
    source 923
    target 924
  ]
  edge [
    source 923
    target 968
  ]
  edge [
    source 923
    target 969
  ]
  edge [
    source 924
    target 925
  ]
  edge [
    source 924
    target 969
  ]
  edge [
    source 924
    target 970
  ]
  edge [
    source 925
    target 926
  ]
  edge [
    source 925
    target 970
  ]
  edge [
    source 925
    target 971
  ]
  edge [
    source 926
    target 927
  ]
  edge [
    source 926
    target 971
  ]
  edge [
    source 926
    target 972
  ]
  edge [
    source 927
    target 928
  ]
  edge [
    source 927
    target 972
  ]
  edge [
    source 927
    target 973
  ]
  edge [
    source 928
    target 929
  ]
  edge [
    source 928
    target 973
  ]
  edge [
    source 928
    target 974
  ]
  edge [
    source 929
    target 930
  ]
  edge [
    source 929
    target 974
  ]
  edge [
    source 929
    target 975
  ]
  edge [
    source 930
    target 931
  ]
  edge [
    source 930
    target 975
  ]
  edge [
    source 930
    target 976
  ]
  edge [
    source 931
    target 932
  ]
  edge [
    source 931
    target 976
  ]
  edge [
    source 931
    target 977
  ]
  edge [
    source 932
    target 933
  ]
  edge [
    source 932
    target 977
  ]
  edge [
    source 932
    target 978
  ]
  edge [
    source 933
    target 934
  ]
  edge [
    source 933
    target 978
  ]
  edge [
    source 933
    target 979
  ]
  edge [
    source 934
    target 935
  ]
  edge [
    source 934
    target 979
  ]
  edge [
    source 934
    target 980
  ]
  edge [
    source 935
    target 936
  ]
  edge [
    source 935
    target 980
  ]
  edge [
    source 935
    target 981
  ]
  edge [
    source 936
    target 937
  ]
  edge [
    source 936
    target 981
  ]
  edge [
    source 936
    target 982
  ]
  edge [
    source 937
    target 938
  ]
  edge [
    source 937
    target 982
  ]
  edge [
    source 937
    target 983
  ]
  edge [
    source 938
    target 939
  ]
  edge [
    source 938
    target 983
  ]
  edge [
    source 938
    target 984
  ]
  edge [
    source 939
    target 940
  ]
  edge [
    source 939
    target 984
  ]
  edge [
    source 939
    target 985
  ]
  edge [
    source 940
    target 941
  ]
  edge [
    source 940
    target 985
  ]
  edge [
    source 940
    target 986
  ]
  edge [
    source 941
    target 942
  ]
  edge [
    source 941
    target 986
  ]
  edge [
    source 941
    target 987
  ]
  edge [
    source 942
    target 943
  ]
  edge [
    source 942
    target 987
  ]
  edge [
    source 942
    target 988
  ]
  edge [
    source 943
    target 944
  ]
  edge [
    source 943
    target 988
  ]
  edge [
    source 943
    target 989
  ]
  edge [
    source 944
    target 989
  ]
  edge [
    source 945
    target 946
  ]
  edge [
    source 945
    target 990
  ]
  edge [
    source 945
    target 991
  ]
  edge [
    source 946
    target 947
  ]
  edge [
    source 946
    target 991
  ]
  edge [
    source 946
    target 992
  ]
  edge [
    source 947
    target 948
  ]
  edge [
    source 947
    target 992
  ]
  edge [
    source 947
    target 993
  ]
  edge [
    source 948
    target 949
  ]
  edge [
    source 948
    target 993
  ]
  edge [
    source 948
    target 994
  ]
  edge [
    source 949
    target 950
  ]
  edge [
    source 949
    target 994
  ]
  edge [
    source 949
    target 995
  ]
  edge [
    source 950
    target 951
  ]
  edge [
    source 950
    target 995
  ]
  edge [
    source 950
    target 996
  ]
  edge [
    source 951
    target 952
  ]
  edge [
    source 951
    target 996
  ]
  edge [
    source 951
    target 997
  ]
  edge [
    source 952
    target 953
  ]
  edge [
    source 952
    target 997
  ]
  edge [
    source 952
    target 998
  ]
  edge [
    source 953
    target 954
  ]
  edge [
    source 953
    target 998
  ]
  edge [
    source 953
    target 999
  ]
  edge [
    source 954
    target 955
  ]
  edge [
    source 954
    target 999
  ]
  edge [
    source 954
    target 1000
  ]
  edge [
    source 955
    target 956
  ]
  edge [
    source 955
    target 1000
  ]
  edge [
    source 955
    target 1001
  ]
  edge [
    source 956
    target 957
  ]
  edge [
    source 956
    target 1001
  ]
  edge [
    source 956
    target 1002
  ]
  edge [
    source 957
    target 958
  ]
  edge [
    source 957
    target 1002
  ]
  edge [
    source 957
    target 1003
  ]
  edge [
    source 958
    target 959
  ]
  edge [
    source 958
    target 1003
  ]
  edge [
    source 958
    target 1004
  ]
  edge [
    source 959
    target 960
  ]
  edge [
    source 959
    target 1004
  ]
  edge [
    source 959
    target 1005
  ]
  edge [
    source 960
    target 961
  ]
  edge [
    source 960
    target 1005
  ]
  edge [
    source 960
    target 1006
  ]
  edge [
    source 961
    target 962
  ]
  edge [
    source 961
    target 1006
  ]
  edge [
    source 961
    target 1007
  ]
  edge [
    source 962
    target 963
  ]
  edge [
    source 962
    target 1007
  ]
  edge [
    source 962
    target 1008
  ]
  edge [
    source 963
    target 964
  ]
  edge [
    source 963
    target 1008
  ]
  edge [
    source 963
    target 1009
  ]
  edge [
    source 964
    target 965
  ]
  edge [
    source 964
    target 1009
  ]
  edge [
    source 964
    target 1010
  ]
  edge [
    source 965
    target 966
  ]
  edge [
    source 965
    target 1010
  ]
  edge [
    source 965
    target 1011
  ]
  edge [
    source 966
    target 967
  ]
  edge [
    source 966
    target 1011
  ]
  edge [
    source 966
    target 1012
  ]
  edge [
    source 967
    target 968
  ]
  edge [
    source 967
    target 1012
  ]
  edge [
    source 967
    target 1013
  ]
  edge [
    source 968
    target 969
  ]
  edge [
    source 968
    target 1013
  ]
  edge [
    source 968
    target 1014
  ]
  edge [
    source 969
    target 970
  ]
  edge [
    source 969
    target 1014
  ]
  edge [
    source 969
    target 1015
  ]
  edge [
    source 970
    target 971
  ]
  edge [
    source 970
    target 1015
  ]
  edge [
    source 970
    target 1016
  ]
  edge [
    source 971
    target 972
  ]
  edge [
    source 971
    target 1016
  ]
  edge [
    source 971
    target 1017
  ]
  edge [
    source 972
    target 973
  ]
  edge [
    source 972
    target 1017
  ]
  edge [
    source 972
    target 1018
  ]
  edge [
    source 973
    target 974
  ]
  edge [
    source 973
    target 1018
  ]
  edge [
    source 973
    target 1019
  ]
  edge [
    source 974
    target 975
  ]
  edge [
    source 974
    target 1019
  ]
  edge [
    source 974
    target 1020
  ]
  edge [
    source 975
    target 976
  ]
  edge [
    source 975
    target 1020
  ]
  edge [
    source 975
    target 1021
  ]
  edge [
    source 976
    target 977
  ]
  edge [
    source 976
    target 1021
  ]
  edge [
    source 976
    target 1022
  ]
  edge [
    source 977
    target 978
  ]
  edge [
    source 977
    target 1022
  ]
  edge [
    source 977
    target 1023
  ]
  edge [
    source 978
    target 979
  ]
  edge [
    source 978
    target 1023
  ]
  edge [
    source 978
    target 1024
  ]
  edge [
    source 979
    target 980
  ]
  edge [
    source 979
    target 1024
  ]
  edge [
    source 979
    target 1025
  ]
  edge [
    source 980
    target 981
  ]
  edge [
    source 980
    target 1025
  ]
  edge [
    source 980
    target 1026
  ]
  edge [
    source 981
    target 982
  ]
  edge [
    source 981
    target 1026
  ]
  edge [
    source 981
    target 1027
  ]
  edge [
    source 982
    target 983
  ]
  edge [
    source 982
    target 1027
  ]
  edge [
    source 982
    target 1028
  ]
  edge [
    source 983
    target 984
  ]
  edge [
    source 983
    target 1028
  ]
  edge [
    source 983
    target 1029
  ]
  edge [
    source 984
    target 985
  ]
  edge [
    source 984
    target 1029
  ]
  edge [
    source 984
    target 1030
  ]
  edge [
    source 985
    target 986
  ]
  edge [
    source 985
    target 1030
  ]
  edge [
    source 985
    target 1031
  ]
  edge [
    source 986
    target 987
  ]
  edge [
    source 986
    target 1031
  ]
  edge [
    source 986
    target 1032
  ]
  edge [
    source 987
    target 988
  ]
  edge [
    source 987
    target 1032
  ]
  edge [
    source 987
    target 1033
  ]
  edge [
    source 988
    target 989
  ]
  edge [
    source 988
    target 1033
  ]
  edge [
    source 988
    target 1034
  ]
  edge [
    source 989
    target 1034
  ]
  edge [
    source 990
    target 991
  ]
  edge [
    source 990
    target 1035
  ]
  edge [
    source 990
    target 1036
  ]
  edge [
    source 991
    target 992
  ]
  edge [
    source 991
    target 1036
  ]
  edge [
    source 991
    target 1037
  ]
  edge [
    source 992
    target 993
  ]
  edge [
    source 992
    target 1037
  ]
  edge [
    source 992
    target 1038
  ]
  edge [
    source 993
    target 994
  ]
  edge [
    source 993
    target 1038
  ]
  edge [
    source 993
    target 1039
  ]
  edge [
    source 994
    target 995
  ]
  edge [
    source 994
    target 1039
  ]
  edge [
    source 994
    target 1040
  ]
  edge [
    source 995
    target 996
  ]
  edge [
    source 995
    target 1040
  ]
  edge [
    source 995
    target 1041
  ]
  edge [
    source 996
    target 997
  ]
  edge [
    source 996
    target 1041
  ]
  edge [
    source 996
    target 1042
  ]
  edge [
    source 997
    target 998
  ]
  edge [
    source 997
    target 1042
  ]
  edge [
    source 997
    target 1043
  ]
  edge [
    source 998
    target 999
  ]
  edge [
    source 998
    target 1043
  ]
  edge [
    source 998
    target 1044
  ]
  edge [
    source 999
    target 1000
  ]
  edge [
    source 999
    target 1044
  ]
  edge [
    source 999
    target 1045
  ]
  edge [
    source 1000
    target 1001
  ]
  edge [
    source 1000
    target 1045
  ]
  edge [
    source 1000
    target 1046
  ]
  edge [
    source 1001
    target 1002
  ]
  edge [
    source 1001
    target 1046
  ]
  edge [
    source 1001
    target 1047
  ]
  edge [
    source 1002
    target 1003
  ]
  edge [
    source 1002
    target 1047
  ]
  edge [
    source 1002
    target 1048
  ]
  edge [
    source 1003
    target 1004
  ]
  edge [
    source 1003
    target 1048
  ]
  edge [
    source 1003
    target 1049
  ]
  edge [
    source 1004
    target 1005
  ]
  edge [
    source 1004
    target 1049
  ]
  edge [
    source 1004
    target 1050
  ]
  edge [
    source 1005
    target 1006
  ]
  edge [
    source 1005
    target 1050
  ]
  edge [
    source 1005
    target 1051
  ]
  edge [
    source 1006
    target 1007
  ]
  edge [
    source 1006
    target 1051
  ]
  edge [
    source 1006
    target 1052
  ]
  edge [
    source 1007
    target 1008
  ]
  edge [
    source 1007
    target 1052
  ]
  edge [
    source 1007
    target 1053
  ]
  edge [
    source 1008
    target 1009
  ]
  edge [
    source 1008
    target 1053
  ]
  edge [
    source 1008
    target 1054
  ]
  edge [
    source 1009
    target 1010
  ]
  edge [
    source 1009
    target 1054
  ]
  edge [
    source 1009
    target 1055
  ]
  edge [
    source 1010
    target 1011
  ]
  edge [
    source 1010
    target 1055
  ]
  edge [
    source 1010
    target 1056
  ]
  edge [
    source 1011
    target 1012
  ]
  edge [
    source 1011
    target 1056
  ]
  edge [
    source 1011
    target 1057
  ]
  edge [
    source 1012
    target 1013
  ]
  edge [
    source 1012
    target 1057
  ]
  edge [
    source 1012
    target 1058
  ]
  edge [
    source 1013
    target 1014
  ]
  edge [
    source 1013
    target 1058
  ]
  edge [
    source 1013
    target 1059
  ]
  edge [
    source 1014
    target 1015
  ]
  edge [
    source 1014
    target 1059
  ]
  edge [
    source 1014
    target 1060
  ]
  edge [
    source 1015
    target 1016
  ]
  edge [
    source 1015
    target 1060
  ]
  edge [
    source 1015
    target 1061
  ]
  edge [
    source 1016
    target 1017
  ]
  edge [
    source 1016
    target 1061
  ]
  edge [
    source 1016
    target 1062
  ]
  edge [
    source 1017
    target 1018
  ]
  edge [
    source 1017
    target 1062
  ]
  edge [
    source 1017
    target 1063
  ]
  edge [
    source 1018
    target 1019
  ]
  edge [
    source 1018
    target 1063
  ]
  edge [
    source 1018
    target 1064
  ]
  edge [
    source 1019
    target 1020
  ]
  edge [
    source 1019
    target 1064
  ]
  edge [
    source 1019
    target 1065
  ]
  edge [
    source 1020
    target 1021
  ]
  edge [
    source 1020
    target 1065
  ]
  edge [
    source 1020
    target 1066
  ]
  edge [
    source 1021
    target 1022
  ]
  edge [
    source 1021
    target 1066
  ]
  edge [
    source 1021
    target 1067
  ]
  edge [
    source 1022
    target 1023
  ]
  edge [
    source 1022
    target 1067
  ]
  edge [
    source 1022
    target 1068
  ]
  edge [
    source 1023
    target 1024
  ]
  edge [
    source 1023
    target 1068
  ]
  edge [
    source 1023
    target 1069
  ]
  edge [
    source 1024
    target 1025
  ]
  edge [
    source 1024
    target 1069
  ]
  edge [
    source 1024
    target 1070
  ]
  edge [
    source 1025
    target 1026
  ]
  edge [
    source 1025
    target 1070
  ]
  edge [
    source 1025
    target 1071
  ]
  edge [
    source 1026
    target 1027
  ]
  edge [
    source 1026
    target 1071
  ]
  edge [
    source 1026
    target 1072
  ]
  edge [
    source 1027
    target 1028
  ]
  edge [
    source 1027
    target 1072
  ]
  edge [
    source 1027
    target 1073
  ]
  edge [
    source 1028
    target 1029
  ]
  edge [
    source 1028
    target 1073
  ]
  edge [
    source 1028
    target 1074
  ]
  edge [
    source 1029
    target 1030
  ]
  edge [
    source 1029
    target 1074
  ]
  edge [
    source 1029
    target 1075
  ]
  edge [
    source 1030
    target 1031
  ]
  edge [
    source 1030
    target 1075
  ]
  edge [
    source 1030
    target 1076
  ]
  edge [
    source 1031
    target 1032
  ]
  edge [
    source 1031
    target 1076
  ]
  edge [
    source 1031
    target 1077
  ]
  edge [
    source 1032
    target 1033
  ]
  edge [
    source 1032
    target 1077
  ]
  edge [
    source 1032
    target 1078
  ]
  edge [
    source 1033
    target 1034
  ]
  edge [
    source 1033
    target 1078
  ]
  edge [
    source 1033
    target 1079
  ]
  edge [
    source 1034
    target 1079
  ]
  edge [
    source 1035
    target 1036
  ]
  edge [
    source 1035
    target 1080
  ]
  edge [
    source 1035
    target 1081
  ]
  edge [
    source 1036
    target 1037
  ]
  edge [
    source 1036
    target 1081
  ]
  edge [
    source 1036
    target 1082
  ]
  edge [
    source 1037
    target 1038
  ]
  edge [
    source 1037
    target 1082
  ]
  edge [
    source 1037
    target 1083
  ]
  edge [
    source 1038
    target 1039
  ]
  edge [
    source 1038
    target 1083
  ]
  edge [
    source 1038
    target 1084
  ]
  edge [
    source 1039
    target 1040
  ]
  edge [
    source 1039
    target 1084
  ]
  edge [
    source 1039
    target 1085
  ]
  edge [
    source 1040
    target 1041
  ]
  edge [
    source 1040
    target 1085
  ]
  edge [
    source 1040
    target 1086
  ]
  edge [
    source 1041
    target 1042
  ]
  edge [
    source 1041
    target 1086
  ]
  edge [
    source 1041
    target 1087
  ]
  edge [
    source 1042
    target 1043
  ]
  edge [
    source 1042
    target 1087
  ]
  edge [
    source 1042
    target 1088
  ]
  edge [
    source 1043
    target 1044
  ]
  edge [
    source 1043
    target 1088
  ]
  edge [
    source 1043
    target 1089
  ]
  edge [
    source 1044
    target 1045
  ]
  edge [
    source 1044
    target 1089
  ]
  edge [
    source 1044
    target 1090
  ]
  edge [
    source 1045
    target 1046
  ]
  edge [
    source 1045
    target 1090
  ]
  edge [
    source 1045
    target 1091
  ]
  edge [
    source 1046
    target 1047
  ]
  edge [
    source 1046
    target 1091
  ]
  edge [
    source 1046
    target 1092
  ]
  edge [
    source 1047
    target 1048
  ]
  edge [
    source 1047
    target 1092
  ]
  edge [
    source 1047
    target 1093
  ]
  edge [
    source 1048
    target 1049
  ]
  edge [
    source 1048
    target 1093
  ]
  edge [
    source 1048
    target 1094
  ]
  edge [
    source 1049
    target 1050
  ]
  edge [
    source 1049
    target 1094
  ]
  edge [
    source 1049
    target 1095
  ]
  edge [
    source 1050
    target 1051
  ]
  edge [
    source 1050
    target 1095
  ]
  edge [
    source 1050
    target 1096
  ]
  edge [
    source 1051
    target 1052
  ]
  edge [
    source 1051
    target 1096
  ]
  edge [
    source 1051
    target 1097
  ]
  edge [
    source 1052
    target 1053
  ]
  edge [
    source 1052
    target 1097
  ]
  edge [
    source 1052
    target 1098
  ]
  edge [
    source 1053
    target 1054
  ]
  edge [
    source 1053
    target 1098
  ]
  edge [
    source 1053
    target 1099
  ]
  edge [
    source 1054
    target 1055
  ]
  edge [
    source 1054
    target 1099
  ]
  edge [
    source 1054
    target 1100
  ]
  edge [
    source 1055
    target 1056
  ]
  edge [
    source 1055
    target 1100
  ]
  edge [
    source 1055
    target 1101
  ]
  edge [
    source 1056
    target 1057
  ]
  edge [
    source 1056
    target 1101
  ]
  edge [
    source 1056
    target 1102
  ]
  edge [
    source 1057
    target 1058
  ]
  edge [
    source 1057
    target 1102
  ]
  edge [
    source 1057
    target 1103
  ]
  edge [
    source 1058
    target 1059
  ]
  edge [
    source 1058
    target 1103
  ]
  edge [
    source 1058
    target 1104
  ]
  edge [
    source 1059
    target 1060
  ]
  edge [
    source 1059
    target 1104
  ]
  edge [
    source 1059
    target 1105
  ]
  edge [
    source 1060
    target 1061
  ]
  edge [
    source 1060
    target 1105
  ]
  edge [
    source 1060
    target 1106
  ]
  edge [
    source 1061
    target 1062
  ]
  edge [
    source 1061
    target 1106
  ]
  edge [
    source 1061
    target 1107
  ]
  edge [
    source 1062
    target 1063
  ]
  edge [
    source 1062
    target 1107
  ]
  edge [
    source 1062
    target 1108
  ]
  edge [
    source 1063
    target 1064
  ]
  edge [
    source 1063
    target 1108
  ]
  edge [
    source 1063
    target 1109
  ]
  edge [
    source 1064
    target 1065
  ]
  edge [
    source 1064
    target 1109
  ]
  edge [
    source 1064
    target 1110
  ]
  edge [
    source 1065
    target 1066
  ]
  edge [
    source 1065
    target 1110
  ]
  edge [
    source 1065
    target 1111
  ]
  edge [
    source 1066
    target 1067
  ]
  edge [
    source 1066
    target 1111
  ]
  edge [
    source 1066
    target 1112
  ]
  edge [
    source 1067
    target 1068
  ]
  edge [
    source 1067
    target 1112
  ]
  edge [
    source 1067
    target 1113
  ]
  edge [
    source 1068
    target 1069
  ]
  edge [
    source 1068
    target 1113
  ]
  edge [
    source 1068
    target 1114
  ]
  edge [
    source 1069
    target 1070
  ]
  edge [
    source 1069
    target 1114
  ]
  edge [
    source 1069
    target 1115
  ]
  edge [
    source 1070
    target 1071
  ]
  edge [
    source 1070
    target 1115
  ]
  edge [
    source 1070
    target 1116
  ]
  edge [
    source 1071
    target 1072
  ]
  edge [
    source 1071
    target 1116
  ]
  edge [
    source 1071
    target 1117
  ]
  edge [
    source 1072
    target 1073
  ]
  edge [
    source 1072
    target 1117
  ]
  edge [
    source 1072
    target 1118
  ]
  edge [
    source 1073
    target 1074
  ]
  edge [
    source 1073
    target 1118
  ]
  edge [
    source 1073
    target 1119
  ]
  edge [
    source 1074
    target 1075
  ]
  edge [
    source 1074
    target 1119
  ]
  edge [
    source 1074
    target 1120
  ]
  edge [
    source 1075
    target 1076
  ]
  edge [
    source 1075
    target 1120
  ]
  edge [
    source 1075
    target 1121
  ]
  edge [
    source 1076
    target 1077
  ]
  edge [
    source 1076
    target 1121
  ]
  edge [
    source 1076
    target 1122
  ]
  edge [
    source 1077
    target 1078
  ]
  edge [
    source 1077
    target 1122
  ]
  edge [
    source 1077
    target 1123
  ]
  edge [
    source 1078
    target 1079
  ]
  edge [
    source 1078
    target 1123
  ]
  edge [
    source 1078
    target 1124
  ]
  edge [
    source 1079
    target 1124
  ]
  edge [
    source 1080
    target 1081
  ]
  edge [
    source 1080
    target 1125
  ]
  edge [
    source 1080
    target 1126
  ]
  edge [
    source 1081
    target 1082
  ]
  edge [
    source 1081
    target 1126
  ]
  edge [
    source 1081
    target 1127
  ]
  edge [
    source 1082
    target 1083
  ]
  edge [
    source 1082
    target 1127
  ]
  edge [
    source 1082
    target 1128
  ]
  edge [
    source 1083
    target 1084
  ]
  edge [
    source 1083
    target 1128
  ]
  edge [
    source 1083
    target 1129
  ]
  edge [
    source 1084
    target 1085
  ]
  edge [
    source 1084
    target 1129
  ]
  edge [
    source 1084
    target 1130
  ]
  edge [
    source 1085
    target 1086
  ]
  edge [
    source 1085
    target 1130
  ]
  edge [
    source 1085
    target 1131
  ]
  edge [
    source 1086
    target 1087
  ]
  edge [
    source 1086
    target 1131
  ]
  edge [
    source 1086
    target 1132
  ]
  edge [
    source 1087
    target 1088
  ]
  edge [
    source 1087
    target 1132
  ]
  edge [
    source 1087
    target 1133
  ]
  edge [
    source 1088
    target 1089
  ]
  edge [
    source 1088
    target 1133
  ]
  edge [
    source 1088
    target 1134
  ]
  edge [
    source 1089
    target 1090
  ]
  edge [
    source 1089
    target 1134
  ]
  edge [
    source 1089
    target 1135
  ]
  edge [
    source 1090
    target 1091
  ]
  edge [
    source 1090
    target 1135
  ]
  edge [
    source 1090
    target 1136
  ]
  edge [
    source 1091
    target 1092
  ]
  edge [
    source 1091
    target 1136
  ]
  edge [
    source 1091
    target 1137
  ]
  edge [
    source 1092
    target 1093
  ]
  edge [
    source 1092
    target 1137
  ]
  edge [
    source 1092
    target 1138
  ]
  edge [
    source 1093
    target 1094
  ]
  edge [
    source 1093
    target 1138
  ]
  edge [
    source 1093
    target 1139
  ]
  edge [
    source 1094
    target 1095
  ]
  edge [
    source 1094
    target 1139
  ]
  edge [
    source 1094
    target 1140
  ]
  edge [
    source 1095
    target 1096
  ]
  edge [
    source 1095
    target 1140
  ]
  edge [
    source 1095
    target 1141
  ]
  edge [
    source 1096
    target 1097
  ]
  edge [
    source 1096
    target 1141
  ]
  edge [
    source 1096
    target 1142
  ]
  edge [
    source 1097
    target 1098
  ]
  edge [
    source 1097
    target 1142
  ]
  edge [
    source 1097
    target 1143
  ]
  edge [
    source 1098
    target 1099
  ]
  edge [
    source 1098
    target 1143
  ]
  edge [
    source 1098
    target 1144
  ]
  edge [
    source 1099
    target 1100
  ]
  edge [
    source 1099
    target 1144
  ]
  edge [
    source 1099
    target 1145
  ]
  edge [
    source 1100
    target 1101
  ]
  edge [
    source 1100
    target 1145
  ]
  edge [
    source 1100
    target 1146
  ]
  edge [
    source 1101
    target 1102
  ]
  edge [
    source 1101
    target 1146
  ]
  edge [
    source 1101
    target 1147
  ]
  edge [
    source 1102
    target 1103
  ]
  edge [
    source 1102
    target 1147
  ]
  edge [
    source 1102
    target 1148
  ]
  edge [
    source 1103
    target 1104
  ]
  edge [
    source 1103
    target 1148
  ]
  edge [
    source 1103
    target 1149
  ]
  edge [
    source 1104
    target 1105
  ]
  edge [
    source 1104
    target 1149
  ]
  edge [
    source 1104
    target 1150
  ]
  edge [
    source 1105
    target 1106
  ]
  edge [
    source 1105
    target 1150
  ]
  edge [
    source 1105
    target 1151
  ]
  edge [
    source 1106
    target 1107
  ]
  edge [
    source 1106
    target 1151
  ]
  edge [
    source 1106
    target 1152
  ]
  edge [
    source 1107
    target 1108
  ]
  edge [
    source 1107
    target 1152
  ]
  edge [
    source 1107
    target 1153
  ]
  edge [
    source 1108
    target 1109
  ]
  edge [
    source 1108
    target 1153
  ]
  edge [
    source 1108
    target 1154
  ]
  edge [
    source 1109
    target 1110
  ]
  edge [
    source 1109
    target 1154
  ]
  edge [
    source 1109
    target 1155
  ]
  edge [
    source 1110
    target 1111
  ]
  edge [
    source 1110
    target 1155
  ]
  edge [
    source 1110
    target 1156
  ]
  edge [
    source 1111
    target 1112
  ]
  edge [
    source 1111
    target 1156
  ]
  edge [
    source 1111
    target 1157
  ]
  edge [
    source 1112
    target 1113
  ]
  edge [
    source 1112
    target 1157
  ]
  edge [
    source 1112
    target 1158
  ]
  edge [
    source 1113
    target 1114
  ]
  edge [
    source 1113
    target 1158
  ]
  edge [
    source 1113
    target 1159
  ]
  edge [
    source 1114
    target 1115
  ]
  edge [
    source 1114
    target 1159
  ]
  edge [
    source 1114
    target 1160
  ]
  edge [
    source 1115
    target 1116
  ]
  edge [
    source 1115
    target 1160
  ]
  edge [
    source 1115
    target 1161
  ]
  edge [
    source 1116
    target 1117
  ]
  edge [
    source 1116
    target 1161
  ]
  edge [
    source 1116
    target 1162
  ]
  edge [
    source 1117
    target 1118
  ]
  edge [
    source 1117
    target 1162
  ]
  edge [
    source 1117
    target 1163
  ]
  edge [
    source 1118
    target 1119
  ]
  edge [
    source 1118
    target 1163
  ]
  edge [
    source 1118
    target 1164
  ]
  edge [
    source 1119
    target 1120
  ]
  edge [
    source 1119
    target 1164
  ]
  edge [
    source 1119
    target 1165
  ]
  edge [
    source 1120
    target 1121
  ]
  edge [
    source 1120
    target 1165
  ]
  edge [
    source 1120
    target 1166
  ]
  edge [
    source 1121
    target 1122
  ]
  edge [
    source 1121
    target 1166
  ]
  edge [
    source 1121
    target 1167
  ]
  edge [
    source 1122
    target 1123
  ]
  edge [
    source 1122
    target 1167
  ]
  edge [
    source 1122
    target 1168
  ]
  edge [
    source 1123
    target 1124
  ]
  edge [
    source 1123
    target 1168
  ]
  edge [
    source 1123
    target 1169
  ]
  edge [
    source 1124
    target 1169
  ]
  edge [
    source 1125
    target 1126
  ]
  edge [
    source 1125
    target 1170
  ]
  edge [
    source 1125
    target 1171
  ]
  edge [
    source 1126
    target 1127
  ]
  edge [
    source 1126
    target 1171
  ]
  edge [
    source 1126
    target 1172
  ]
  edge [
    source 1127
    target 1128
  ]
  edge [
    source 1127
    target 1172
  ]
  edge [
    source 1127
    target 1173
  ]
  edge [
    source 1128
    target 1129
  ]
  edge [
    source 1128
    target 1173
  ]
  edge [
    source 1128
    target 1174
  ]
  edge [
    source 1129
    target 1130
  ]
  edge [
    source 1129
    target 1174
  ]
  edge [
    source 1129
    target 1175
  ]
  edge [
    source 1130
    target 1131
  ]
  edge [
    source 1130
    target 1175
  ]
  edge [
    source 1130
    target 1176
  ]
  edge [
    source 1131
    target 1132
  ]
  edge [
    source 1131
    target 1176
  ]
  edge [
    source 1131
    target 1177
  ]
  edge [
    source 1132
    target 1133
  ]
  edge [
    source 1132
    target 1177
  ]
  edge [
    source 1132
    target 1178
  ]
  edge [
    source 1133
    target 1134
  ]
  edge [
    source 1133
    target 1178
  ]
  edge [
    source 1133
    target 1179
  ]
  edge [
    source 1134
    target 1135
  ]
  edge [
    source 1134
    target 1179
  ]
  edge [
    source 1134
    target 1180
  ]
  edge [
    source 1135
    target 1136
  ]
  edge [
    source 1135
    target 1180
  ]
  edge [
    source 1135
    target 1181
  ]
  edge [
    source 1136
    target 1137
  ]
  edge [
    source 1136
    target 1181
  ]
  edge [
    source 1136
    target 1182
  ]
  edge [
    source 1137
    target 1138
  ]
  edge [
    source 1137
    target 1182
  ]
  edge [
    source 1137
    target 1183
  ]
  edge [
    source 1138
    target 1139
  ]
  edge [
    source 1138
    target 1183
  ]
  edge [
    source 1138
    target 1184
  ]
  edge [
    source 1139
    target 1140
  ]
  edge [
    source 1139
    target 1184
  ]
  edge [
    source 1139
    target 1185
  ]
  edge [
    source 1140
    target 1141
  ]
  edge [
    source 1140
    target 1185
  ]
  edge [
    source 1140
    target 1186
  ]
  edge [
    source 1141
    target 1142
  ]
  edge [
    source 1141
    target 1186
  ]
  edge [
    source 1141
    target 1187
  ]
  edge [
    source 1142
    target 1143
  ]
  edge [
    source 1142
    target 1187
  ]
  edge [
    source 1142
    target 1188
  ]
  edge [
    source 1143
    target 1144
  ]
  edge [
    source 1143
    target 1188
  ]
  edge [
    source 1143
    target 1189
  ]
  edge [
    source 1144
    target 1145
  ]
  edge [
    source 1144
    target 1189
  ]
  edge [
    source 1144
    target 1190
  ]
  edge [
    source 1145
    target 1146
  ]
  edge [
    source 1145
    target 1190
  ]
  edge [
    source 1145
    target 1191
  ]
  edge [
    source 1146
    target 1147
  ]
  edge [
    source 1146
    target 1191
  ]
  edge [
    source 1146
    target 1192
  ]
  edge [
    source 1147
    target 1148
  ]
  edge [
    source 1147
    target 1192
  ]
  edge [
    source 1147
    target 1193
  ]
  edge [
    source 1148
    target 1149
  ]
  edge [
    source 1148
    target 1193
  ]
  edge [
    source 1148
    target 1194
  ]
  edge [
    source 1149
    target 1150
  ]
  edge [
    source 1149
    target 1194
  ]
  edge [
    source 1149
    target 1195
  ]
  edge [
    source 1150
    target 1151
  ]
  edge [
    source 1150
    target 1195
  ]
  edge [
    source 1150
    target 1196
  ]
  edge [
    source 1151
    target 1152
  ]
  edge [
    source 1151
    target 1196
  ]
  edge [
    source 1151
    target 1197
  ]
  edge [
    source 1152
    target 1153
  ]
  edge [
    source 1152
    target 1197
  ]
  edge [
    source 1152
    target 1198
  ]
  edge [
    source 1153
    target 1154
  ]
  edge [
    source 1153
    target 1198
  ]
  edge [
    source 1153
    target 1199
  ]
  edge [
    source 1154
    target 1155
  ]
  edge [
    source 1154
    target 1199
  ]
  edge [
    source 1154
    target 1200
  ]
  edge [
    source 1155
    target 1156
  ]
  edge [
    source 1155
    target 1200
  ]
  edge [
    source 1155
    target 1201
  ]
  edge [
    source 1156
    target 1157
  ]
  edge [
    source 1156
    target 1201
  ]
  edge [
    source 1156
    target 1202
  ]
  edge [
    source 1157
    target 1158
  ]
  edge [
    source 1157
    target 1202
  ]
  edge [
    source 1157
    target 1203
  ]
  edge [
    source 1158
    target 1159
  ]
  edge [
    source 1158
    target 1203
  ]
  edge [
    source 1158
    target 1204
  ]
  edge [
    source 1159
    target 1160
  ]
  edge [
    source 1159
    target 1204
  ]
  edge [
    source 1159
    target 1205
  ]
  edge [
    source 1160
    target 1161
  ]
  edge [
    source 1160
    target 1205
  ]
  edge [
    source 1160
    target 1206
  ]
  edge [
    source 1161
    target 1162
  ]
  edge [
    source 1161
    target 1206
  ]
  edge [
    source 1161
    target 1207
  ]
  edge [
    source 1162
    target 1163
  ]
  edge [
    source 1162
    target 1207
  ]
  edge [
    source 1162
    target 1208
  ]
  edge [
    source 1163
    target 1164
  ]
  edge [
    source 1163
    target 1208
  ]
  edge [
    source 1163
    target 1209
  ]
  edge [
    source 1164
    target 1165
  ]
  edge [
    source 1164
    target 1209
  ]
  edge [
    source 1164
    target 1210
  ]
  edge [
    source 1165
    target 1166
  ]
  edge [
    source 1165
    target 1210
  ]
  edge [
    source 1165
    target 1211
  ]
  edge [
    source 1166
    target 1167
  ]
  edge [
    source 1166
    target 1211
  ]
  edge [
    source 1166
    target 1212
  ]
  edge [
    source 1167
    target 1168
  ]
  edge [
    source 1167
    target 1212
  ]
  edge [
    source 1167
    target 1213
  ]
  edge [
    source 1168
    target 1169
  ]
  edge [
    source 1168
    target 1213
  ]
  edge [
    source 1168
    target 1214
  ]
  edge [
    source 1169
    target 1214
  ]
  edge [
    source 1170
    target 1171
  ]
  edge [
    source 1170
    target 1215
  ]
  edge [
    source 1170
    target 1216
  ]
  edge [
    source 1171
    target 1172
  ]
  edge [
    source 1171
    target 1216
  ]
  edge [
    source 1171
    target 1217
  ]
  edge [
    source 1172
    target 1173
  ]
  edge [
    source 1172
    target 1217
  ]
  edge [
    source 1172
    target 1218
  ]
  edge [
    source 1173
    target 1174
  ]
  edge [
    source 1173
    target 1218
  ]
  edge [
    source 1173
    target 1219
  ]
  edge [
    source 1174
    target 1175
  ]
  edge [
    source 1174
    target 1219
  ]
  edge [
    source 1174
    target 1220
  ]
  edge [
    source 1175
    target 1176
  ]
  edge [
    source 1175
    target 1220
  ]
  edge [
    source 1175
    target 1221
  ]
  edge [
    source 1176
    target 1177
  ]
  edge [
    source 1176
    target 1221
  ]
  edge [
    source 1176
    target 1222
  ]
  edge [
    source 1177
    target 1178
  ]
  edge [
    source 1177
    target 1222
  ]
  edge [
    source 1177
    target 1223
  ]
  edge [
    source 1178
    target 1179
  ]
  edge [
    source 1178
    target 1223
  ]
  edge [
    source 1178
    target 1224
  ]
  edge [
    source 1179
    target 1180
  ]
  edge [
    source 1179
    target 1224
  ]
  edge [
    source 1179
    target 1225
  ]
  edge [
    source 1180
    target 1181
  ]
  edge [
    source 1180
    target 1225
  ]
  edge [
    source 1180
    target 1226
  ]
  edge [
    source 1181
    target 1182
  ]
  edge [
    source 1181
    target 1226
  ]
  edge [
    source 1181
    target 1227
  ]
  edge [
    source 1182
    target 1183
  ]
  edge [
    source 1182
    target 1227
  ]
  edge [
    source 1182
    target 1228
  ]
  edge [
    source 1183
    target 1184
  ]
  edge [
    source 1183
    target 1228
  ]
  edge [
    source 1183
    target 1229
  ]
  edge [
    source 1184
    target 1185
  ]
  edge [
    source 1184
    target 1229
  ]
  edge [
    source 1184
    target 1230
  ]
  edge [
    source 1185
    target 1186
  ]
  edge [
    source 1185
    target 1230
  ]
  edge [
    source 1185
    target 1231
  ]
  edge [
    source 1186
    target 1187
  ]
  edge [
    source 1186
    target 1231
  ]
  edge [
    source 1186
    target 1232
  ]
  edge [
    source 1187
    target 1188
  ]
  edge [
    source 1187
    target 1232
  ]
  edge [
    source 1187
    target 1233
  ]
  edge [
    source 1188
    target 1189
  ]
  edge [
    source 1188
    target 1233
  ]
  edge [
    source 1188
    target 1234
  ]
  edge [
    source 1189
    target 1190
  ]
  edge [
    source 1189
    target 1234
  ]
  edge [
    source 1189
    target 1235
  ]
  edge [
    source 1190
    target 1191
  ]
  edge [
    source 1190
    target 1235
  ]
  edge [
    source 1190
    target 1236
  ]
  edge [
    source 1191
    target 1192
  ]
  edge [
    source 1191
    target 1236
  ]
  edge [
    source 1191
    target 1237
  ]
  edge [
    source 1192
    target 1193
  ]
  edge [
    source 1192
    target 1237
  ]
  edge [
    source 1192
    target 1238
  ]
  edge [
    source 1193
    target 1194
  ]
  edge [
    source 1193
    target 1238
  ]
  edge [
    source 1193
    target 1239
  ]
  edge [
    source 1194
    target 1195
  ]
  edge [
    source 1194
    target 1239
  ]
  edge [
    source 1194
    target 1240
  ]
  edge [
    source 1195
    target 1196
  ]
  edge [
    source 1195
    target 1240
  ]
  edge [
    source 1195
    target 1241
  ]
  edge [
    source 1196
    target 1197
  ]
  edge [
    source 1196
    target 1241
  ]
  edge [
    source 1196
    target 1242
  ]
  edge [
    source 1197
    target 1198
  ]
  edge [
    source 1197
    target 1242
  ]
  edge [
    source 1197
    target 1243
  ]
  edge [
    source 1198
    target 1199
  ]
  edge [
    source 1198
    target 1243
  ]
  edge [
    source 1198
    target 1244
  ]
  edge [
    source 1199
    target 1200
  ]
  edge [
    source 1199
    target 1244
  ]
  edge [
    source 1199
    target 1245
  ]
  edge [
    source 1200
    target 1201
  ]
  edge [
    source 1200
    target 1245
  ]
  edge [
    source 1200
    target 1246
  ]
  edge [
    source 1201
    target 1202
  ]
  edge [
    source 1201
    target 1246
  ]
  edge [
    source 1201
    target 1247
  ]
  edge [
    source 1202
    target 1203
  ]
  edge [
    source 1202
    target 1247
  ]
  edge [
    source 1202
    target 1248
  ]
  edge [
    source 1203
    target 1204
  ]
  edge [
    source 1203
    target 1248
  ]
  edge [
    source 1203
    target 1249
  ]
  edge [
    source 1204
    target 1205
  ]
  edge [
    source 1204
    target 1249
  ]
  edge [
    source 1204
    target 1250
  ]
  edge [
    source 1205
    target 1206
  ]
  edge [
    source 1205
    target 1250
  ]
  edge [
    source 1205
    target 1251
  ]
  edge [
    source 1206
    target 1207
  ]
  edge [
    source 1206
    target 1251
  ]
  edge [
    source 1206
    target 1252
  ]
  edge [
    source 1207
    target 1208
  ]
  edge [
    source 1207
    target 1252
  ]
  edge [
    source 1207
    target 1253
  ]
  edge [
    source 1208
    target 1209
  ]
  edge [
    source 1208
    target 1253
  ]
  edge [
    source 1208
    target 1254
  ]
  edge [
    source 1209
    target 1210
  ]
  edge [
    source 1209
    target 1254
  ]
  edge [
    source 1209
    target 1255
  ]
  edge [
    source 1210
    target 1211
  ]
  edge [
    source 1210
    target 1255
  ]
  edge [
    source 1210
    target 1256
  ]
  edge [
    source 1211
    target 1212
  ]
  edge [
    source 1211
    target 1256
  ]
  edge [
    source 1211
    target 1257
  ]
  edge [
    source 1212
    target 1213
  ]
  edge [
    source 1212
    target 1257
  ]
  edge [
    source 1212
    target 1258
  ]
  edge [
    source 1213
    target 1214
  ]
  edge [
    source 1213
    target 1258
  ]
  edge [
    source 1213
    target 1259
  ]
  edge [
    source 1214
    target 1259
  ]
  edge [
    source 1215
    target 1216
  ]
  edge [
    source 1215
    target 1260
  ]
  edge [
    source 1215
    target 1261
  ]
  edge [
    source 1216
    target 1217
  ]
  edge [
    source 1216
    target 1261
  ]
  edge [
    source 1216
    target 1262
  ]
  edge [
    source 1217
    target 1218
  ]
  edge [
    source 1217
    target 1262
  ]
  edge [
    source 1217
    target 1263
  ]
  edge [
    source 1218
    target 1219
  ]
  edge [
    source 1218
    target 1263
  ]
  edge [
    source 1218
    target 1264
  ]
  edge [
    source 1219
    target 1220
  ]
  edge [
    source 1219
    target 1264
  ]
  edge [
    source 1219
    target 1265
  ]
  edge [
    source 1220
    target 1221
  ]
  edge [
    source 1220
    target 1265
  ]
  edge [
    source 1220
    target 1266
  ]
  edge [
    source 1221
    target 1222
  ]
  edge [
    source 1221
    target 1266
  ]
  edge [
    source 1221
    target 1267
  ]
  edge [
    source 1222
    target 1223
  ]
  edge [
    source 1222
    target 1267
  ]
  edge [
    source 1222
    target 1268
  ]
  edge [
    source 1223
    target 1224
  ]
  edge [
    source 1223
    target 1268
  ]
  edge [
    source 1223
    target 1269
  ]
  edge [
    source 1224
    target 1225
  ]
  edge [
    source 1224
    target 1269
  ]
  edge [
    source 1224
    target 1270
  ]
  edge [
    source 1225
    target 1226
  ]
  edge [
    source 1225
    target 1270
  ]
  edge [
    source 1225
    target 1271
  ]
  edge [
    source 1226
    target 1227
  ]
  edge [
    source 1226
    target 1271
  ]
  edge [
    source 1226
    target 1272
  ]
  edge [
    source 1227
    target 1228
  ]
  edge [
    source 1227
    target 1272
  ]
  edge [
    source 1227
    target 1273
  ]
  edge [
    source 1228
    target 1229
  ]
  edge [
    source 1228
    target 1273
  ]
  edge [
    source 1228
    target 1274
  ]
  edge [
    source 1229
    target 1230
  ]
  edge [
    source 1229
    target 1274
  ]
  edge [
    source 1229
    target 1275
  ]
  edge [
    source 1230
    target 1231
  ]
  edge [
    source 1230
    target 1275
  ]
  edge [
    source 1230
    target 1276
  ]
  edge [
    source 1231
    target 1232
  ]
  edge [
    source 1231
    target 1276
  ]
  edge [
    source 1231
    target 1277
  ]
  edge [
    source 1232
    target 1233
  ]
  edge [
    source 1232
    target 1277
  ]
  edge [
    source 1232
    target 1278
  ]
  edge [
    source 1233
    target 1234
  ]
  edge [
    source 1233
    target 1278
  ]
  edge [
    source 1233
    target 1279
  ]
  edge [
    source 1234
    target 1235
  ]
  edge [
    source 1234
    target 1279
  ]
  edge [
    source 1234
    target 1280
  ]
  edge [
    source 1235
    target 1236
  ]
  edge [
    source 1235
    target 1280
  ]
  edge [
    source 1235
    target 1281
  ]
  edge [
    source 1236
    target 1237
  ]
  edge [
    source 1236
    target 1281
  ]
  edge [
    source 1236
    target 1282
  ]
  edge [
    source 1237
    target 1238
  ]
  edge [
    source 1237
    target 1282
  ]
  edge [
    source 1237
    target 1283
  ]
  edge [
    source 1238
    target 1239
  ]
  edge [
    source 1238
    target 1283
  ]
  edge [
    source 1238
    target 1284
  ]
  edge [
    source 1239
    target 1240
  ]
  edge [
    source 1239
    target 1284
  ]
  edge [
    source 1239
    target 1285
  ]
  edge [
    source 1240
    target 1241
  ]
  edge [
    source 1240
    target 1285
  ]
  edge [
    source 1240
    target 1286
  ]
  edge [
    source 1241
    target 1242
  ]
  edge [
    source 1241
    target 1286
  ]
  edge [
    source 1241
    target 1287
  ]
  edge [
    source 1242
    target 1243
  ]
  edge [
    source 1242
    target 1287
  ]
  edge [
    source 1242
    target 1288
  ]
  edge [
    source 1243
    target 1244
  ]
  edge [
    source 1243
    target 1288
  ]
  edge [
    source 1243
    target 1289
  ]
  edge [
    source 1244
    target 1245
  ]
  edge [
    source 1244
    target 1289
  ]
  edge [
    source 1244
    target 1290
  ]
  edge [
    source 1245
    target 1246
  ]
  edge [
    source 1245
    target 1290
  ]
  edge [
    source 1245
    target 1291
  ]
  edge [
    source 1246
    target 1247
  ]
  edge [
    source 1246
    target 1291
  ]
  edge [
    source 1246
    target 1292
  ]
  edge [
    source 1247
    target 1248
  ]
  edge [
    source 1247
    target 1292
  ]
  edge [
    source 1247
    target 1293
  ]
  edge [
    source 1248
    target 1249
  ]
  edge [
    source 1248
    target 1293
  ]
  edge [
    source 1248
    target 1294
  ]
  edge [
    source 1249
    target 1250
  ]
  edge [
    source 1249
    target 1294
  ]
  edge [
    source 1249
    target 1295
  ]
  edge [
    source 1250
    target 1251
  ]
  edge [
    source 1250
    target 1295
  ]
  edge [
    source 1250
    target 1296
  ]
  edge [
    source 1251
    target 1252
  ]
  edge [
    source 1251
    target 1296
  ]
  edge [
    source 1251
    target 1297
  ]
  edge [
    source 1252
    target 1253
  ]
  edge [
    source 1252
    target 1297
  ]
  edge [
    source 1252
    target 1298
  ]
  edge [
    source 1253
    target 1254
  ]
  edge [
    source 1253
    target 1298
  ]
  edge [
    source 1253
    target 1299
  ]
  edge [
    source 1254
    target 1255
  ]
  edge [
    source 1254
    target 1299
  ]
  edge [
    source 1254
    target 1300
  ]
  edge [
    source 1255
    target 1256
  ]
  edge [
    source 1255
    target 1300
  ]
  edge [
    source 1255
    target 1301
  ]
  edge [
    source 1256
    target 1257
  ]
  edge [
    source 1256
    target 1301
  ]
  edge [
    source 1256
    target 1302
  ]
  edge [
    source 1257
    target 1258
  ]
  edge [
    source 1257
    target 1302
  ]
  edge [
    source 1257
    target 1303
  ]
  edge [
    source 1258
    target 1259
  ]
  edge [
    source 1258
    target 1303
  ]
  edge [
    source 1258
    target 1304
  ]
  edge [
    source 1259
    target 1304
  ]
  edge [
    source 1260
    target 1261
  ]
  edge [
    source 1260
    target 1305
  ]
  edge [
    source 1260
    target 1306
  ]
  edge [
    source 1261
    target 1262
  ]
  edge [
    source 1261
    target 1306
  ]
  edge [
    source 1261
    target 1307
  ]
  edge [
    source 1262
    target 1263
  ]
  edge [
    source 1262
    target 1307
  ]
  edge [
    source 1262
    target 1308
  ]
  edge [
    source 1263
    target 1264
  ]
  edge [
    source 1263
    target 1308
  ]
  edge [
    source 1263
    target 1309
  ]
  edge [
    source 1264
    target 1265
  ]
  edge [
    source 1264
    target 1309
  ]
  edge [
    source 1264
    target 1310
  ]
  edge [
    source 1265
    target 1266
  ]
  edge [
    source 1265
    target 1310
  ]
  edge [
    source 1265
    target 1311
  ]
  edge [
    source 1266
    target 1267
  ]
  edge [
    source 1266
    target 1311
  ]
  edge [
    source 1266
    target 1312
  ]
  edge [
    source 1267
    target 1268
  ]
  edge [
    source 1267
    target 1312
  ]
  edge [
    source 1267
    target 1313
  ]
  edge [
    source 1268
    target 1269
  ]
  edge [
    source 1268
    target 1313
  ]
  edge [
    source 1268
    target 1314
  ]
  edge [
    source 1269
    target 1270
  ]
  edge [
    source 1269
    target 1314
  ]
  edge [
    source 1269
    target 1315
  ]
  edge [
    source 1270
    target 1271
  ]
  edge [
    source 1270
    target 1315
  ]
  edge [
    source 1270
    target 1316
  ]
  edge [
    source 1271
    target 1272
  ]
  edge [
    source 1271
    target 1316
  ]
  edge [
    source 1271
    target 1317
  ]
  edge [
    source 1272
    target 1273
  ]
  edge [
    source 1272
    target 1317
  ]
  edge [
    source 1272
    target 1318
  ]
  edge [
    source 1273
    target 1274
  ]
  edge [
    source 1273
    target 1318
  ]
  edge [
    source 1273
    target 1319
  ]
  edge [
    source 1274
    target 1275
  ]
  edge [
    source 1274
    target 1319
  ]
  edge [
    source 1274
    target 1320
  ]
  edge [
    source 1275
    target 1276
  ]
  edge [
    source 1275
    target 1320
  ]
  edge [
    source 1275
    target 1321
  ]
  edge [
    source 1276
    target 1277
  ]
  edge [
    source 1276
    target 1321
  ]
  edge [
    source 1276
    target 1322
  ]
  edge [
    source 1277
    target 1278
  ]
  edge [
    source 1277
    target 1322
  ]
  edge [
    source 1277
    target 1323
  ]
  edge [
    source 1278
    target 1279
  ]
  edge [
    source 1278
    target 1323
  ]
  edge [
    source 1278
    target 1324
  ]
  edge [
    source 1279
    target 1280
  ]
  edge [
    source 1279
    target 1324
  ]
  edge [
    source 1279
    target 1325
  ]
  edge [
    source 1280
    target 1281
  ]
  edge [
    source 1280
    target 1325
  ]
  edge [
    source 1280
    target 1326
  ]
  edge [
    source 1281
    target 1282
  ]
  edge [
    source 1281
    target 1326
  ]
  edge [
    source 1281
    target 1327
  ]
  edge [
    source 1282
    target 1283
  ]
  edge [
    source 1282
    target 1327
  ]
  edge [
    source 1282
    target 1328
  ]
  edge [
    source 1283
    target 1284
  ]
  edge [
    source 1283
    target 1328
  ]
  edge [
    source 1283
    target 1329
  ]
  edge [
    source 1284
    target 1285
  ]
  edge [
    source 1284
    target 1329
  ]
  edge [
    source 1284
    target 1330
  ]
  edge [
    source 1285
    target 1286
  ]
  edge [
    source 1285
    target 1330
  ]
  edge [
    source 1285
    target 1331
  ]
  edge [
    source 1286
    target 1287
  ]
  edge [
    source 1286
    target 1331
  ]
  edge [
    source 1286
    target 1332
  ]
  edge [
    source 1287
    target 1288
  ]
  edge [
    source 1287
    target 1332
  ]
  edge [
    source 1287
    target 1333
  ]
  edge [
    source 1288
    target 1289
  ]
  edge [
    source 1288
    target 1333
  ]
  edge [
    source 1288
    target 1334
  ]
  edge [
    source 1289
    target 1290
  ]
  edge [
    source 1289
    target 1334
  ]
  edge [
    source 1289
    target 1335
  ]
  edge [
    source 1290
    target 1291
  ]
  edge [
    source 1290
    target 1335
  ]
  edge [
    source 1290
    target 1336
  ]
  edge [
    source 1291
    target 1292
  ]
  edge [
    source 1291
    target 1336
  ]
  edge [
    source 1291
    target 1337
  ]
  edge [
    source 1292
    target 1293
  ]
  edge [
    source 1292
    target 1337
  ]
  edge [
    source 1292
    target 1338
  ]
  edge [
    source 1293
    target 1294
  ]
  edge [
    source 1293
    target 1338
  ]
  edge [
    source 1293
    target 1339
  ]
  edge [
    source 1294
    target 1295
  ]
  edge [
    source 1294
    target 1339
  ]
  edge [
    source 1294
    target 1340
  ]
  edge [
    source 1295
    target 1296
  ]
  edge [
    source 1295
    target 1340
  ]
  edge [
    source 1295
    target 1341
  ]
  edge [
    source 1296
    target 1297
  ]
  edge [
    source 1296
    target 1341
  ]
  edge [
    source 1296
    target 1342
  ]
  edge [
    source 1297
    target 1298
  ]
  edge [
    source 1297
    target 1342
  ]
  edge [
    source 1297
    target 1343
  ]
  edge [
    source 1298
    target 1299
  ]
  edge [
    source 1298
    target 1343
  ]
  edge [
    source 1298
    target 1344
  ]
  edge [
    source 1299
    target 1300
  ]
  edge [
    source 1299
    target 1344
  ]
  edge [
    source 1299
    target 1345
  ]
  edge [
    source 1300
    target 1301
  ]
  edge [
    source 1300
    target 1345
  ]
  edge [
    source 1300
    target 1346
  ]
  edge [
    source 1301
    target 1302
  ]
  edge [
    source 1301
    target 1346
  ]
  edge [
    source 1301
    target 1347
  ]
  edge [
    source 1302
    target 1303
  ]
  edge [
    source 1302
    target 1347
  ]
  edge [
    source 1302
    target 1348
  ]
  edge [
    source 1303
    target 1304
  ]
  edge [
    source 1303
    target 1348
  ]
  edge [
    source 1303
    target 1349
  ]
  edge [
    source 1304
    target 1349
  ]
  edge [
    source 1305
    target 1306
  ]
  edge [
    source 1305
    target 1350
  ]
  edge [
    source 1305
    target 1351
  ]
  edge [
    source 1306
    target 1307
  ]
  edge [
    source 1306
    target 1351
  ]
  edge [
    source 1306
    target 1352
  ]
  edge [
    source 1307
    target 1308
  ]
  edge [
    source 1307
    target 1352
  ]
  edge [
    source 1307
    target 1353
  ]
  edge [
    source 1308
    target 1309
  ]
  edge [
    source 1308
    target 1353
  ]
  edge [
    source 1308
    target 1354
  ]
  edge [
    source 1309
    target 1310
  ]
  edge [
    source 1309
    target 1354
  ]
  edge [
    source 1309
    target 1355
  ]
  edge [
    source 1310
    target 1311
  ]
  edge [
    source 1310
    target 1355
  ]
  edge [
    source 1310
    target 1356
  ]
  edge [
    source 1311
    target 1312
  ]
  edge [
    source 1311
    target 1356
  ]
  edge [
    source 1311
    target 1357
  ]
  edge [
    source 1312
    target 1313
  ]
  edge [
    source 1312
    target 1357
  ]
  edge [
    source 1312
    target 1358
  ]
  edge [
    source 1313
    target 1314
  ]
  edge [
    source 1313
    target 1358
  ]
  edge [
    source 1313
    target 1359
  ]
  edge [
    source 1314
    target 1315
  ]
  edge [
    source 1314
    target 1359
  ]
  edge [
    source 1314
    target 1360
  ]
  edge [
    source 1315
    target 1316
  ]
  edge [
    source 1315
    target 1360
  ]
  edge [
    source 1315
    target 1361
  ]
  edge [
    source 1316
    target 1317
  ]
  edge [
    source 1316
    target 1361
  ]
  edge [
    source 1316
    target 1362
  ]
  edge [
    source 1317
    target 1318
  ]
  edge [
    source 1317
    target 1362
  ]
  edge [
    source 1317
    target 1363
  ]
  edge [
    source 1318
    target 1319
  ]
  edge [
    source 1318
    target 1363
  ]
  edge [
    source 1318
    target 1364
  ]
  edge [
    source 1319
    target 1320
  ]
  edge [
    source 1319
    target 1364
  ]
  edge [
    source 1319
    target 1365
  ]
  edge [
    source 1320
    target 1321
  ]
  edge [
    source 1320
    target 1365
  ]
  edge [
    source 1320
    target 1366
  ]
  edge [
    source 1321
    target 1322
  ]
  edge [
    source 1321
    target 1366
  ]
  edge [
    source 1321
    target 1367
  ]
  edge [
    source 1322
    target 1323
  ]
  edge [
    source 1322
    target 1367
  ]
  edge [
    source 1322
    target 1368
  ]
  edge [
    source 1323
    target 1324
  ]
  edge [
    source 1323
    target 1368
  ]
  edge [
    source 1323
    target 1369
  ]
  edge [
    source 1324
    target 1325
  ]
  edge [
    source 1324
    target 1369
  ]
  edge [
    source 1324
    target 1370
  ]
  edge [
    source 1325
    target 1326
  ]
  edge [
    source 1325
    target 1370
  ]
  edge [
    source 1325
    target 1371
  ]
  edge [
    source 1326
    target 1327
  ]
  edge [
    source 1326
    target 1371
  ]
  edge [
    source 1326
    target 1372
  ]
  edge [
    source 1327
    target 1328
  ]
  edge [
    source 1327
    target 1372
  ]
  edge [
    source 1327
    target 1373
  ]
  edge [
    source 1328
    target 1329
  ]
  edge [
    source 1328
    target 1373
  ]
  edge [
    source 1328
    target 1374
  ]
  edge [
    source 1329
    target 1330
  ]
  edge [
    source 1329
    target 1374
  ]
  edge [
    source 1329
    target 1375
  ]
  edge [
    source 1330
    target 1331
  ]
  edge [
    source 1330
    target 1375
  ]
  edge [
    source 1330
    target 1376
  ]
  edge [
    source 1331
    target 1332
  ]
  edge [
    source 1331
    target 1376
  ]
  edge [
    source 1331
    target 1377
  ]
  edge [
    source 1332
    target 1333
  ]
  edge [
    source 1332
    target 1377
  ]
  edge [
    source 1332
    target 1378
  ]
  edge [
    source 1333
    target 1334
  ]
  edge [
    source 1333
    target 1378
  ]
  edge [
    source 1333
    target 1379
  ]
  edge [
    source 1334
    target 1335
  ]
  edge [
    source 1334
    target 1379
  ]
  edge [
    source 1334
    target 1380
  ]
  edge [
    source 1335
    target 1336
  ]
  edge [
    source 1335
    target 1380
  ]
  edge [
    source 1335
    target 1381
  ]
  edge [
    source 1336
    target 1337
  ]
  edge [
    source 1336
    target 1381
  ]
  edge [
    source 1336
    target 1382
  ]
  edge [
    source 1337
    target 1338
  ]
  edge [
    source 1337
    target 1382
  ]
  edge [
    source 1337
    target 1383
  ]
  edge [
    source 1338
    target 1339
  ]
  edge [
    source 1338
    target 1383
  ]
  edge [
    source 1338
    target 1384
  ]
  edge [
    source 1339
    target 1340
  ]
  edge [
    source 1339
    target 1384
  ]
  edge [
    source 1339
    target 1385
  ]
  edge [
    source 1340
    target 1341
  ]
  edge [
    source 1340
    target 1385
  ]
  edge [
    source 1340
    target 1386
  ]
  edge [
    source 1341
    target 1342
  ]
  edge [
    source 1341
    target 1386
  ]
  edge [
    source 1341
    target 1387
  ]
  edge [
    source 1342
    target 1343
  ]
  edge [
    source 1342
    target 1387
  ]
  edge [
    source 1342
    target 1388
  ]
  edge [
    source 1343
    target 1344
  ]
  edge [
    source 1343
    target 1388
  ]
  edge [
    source 1343
    target 1389
  ]
  edge [
    source 1344
    target 1345
  ]
  edge [
    source 1344
    target 1389
  ]
  edge [
    source 1344
    target 1390
  ]
  edge [
    source 1345
    target 1346
  ]
  edge [
    source 1345
    target 1390
  ]
  edge [
    source 1345
    target 1391
  ]
  edge [
    source 1346
    target 1347
  ]
  edge [
    source 1346
    target 1391
  ]
  edge [
    source 1346
    target 1392
  ]
  edge [
    source 1347
    target 1348
  ]
  edge [
    source 1347
    target 1392
  ]
  edge [
    source 1347
    target 1393
  ]
  edge [
    source 1348
    target 1349
  ]
  edge [
    source 1348
    target 1393
  ]
  edge [
    source 1348
    target 1394
  ]
  edge [
    source 1349
    target 1394
  ]
  edge [
    source 1350
    target 1351
  ]
  edge [
    source 1350
    target 1395
  ]
  edge [
    source 1350
    target 1396
  ]
  edge [
    source 1351
    target 1352
  ]
  edge [
    source 1351
    target 1396
  ]
  edge [
    source 1351
    target 1397
  ]
  edge [
    source 1352
    target 1353
  ]
  edge [
    source 1352
    target 1397
  ]
  edge [
    source 1352
    target 1398
  ]
  edge [
    source 1353
    target 1354
  ]
  edge [
    source 1353
    target 1398
  ]
  edge [
    source 1353
    target 1399
  ]
  edge [
    source 1354
    target 1355
  ]
  edge [
    source 1354
    target 1399
  ]
  edge [
    source 1354
    target 1400
  ]
  edge [
    source 1355
    target 1356
  ]
  edge [
    source 1355
    target 1400
  ]
  edge [
    source 1355
    target 1401
  ]
  edge [
    source 1356
    target 1357
  ]
  edge [
    source 1356
    target 1401
  ]
  edge [
    source 1356
    target 1402
  ]
  edge [
    source 1357
    target 1358
  ]
  edge [
    source 1357
    target 1402
  ]
  edge [
    source 1357
    target 1403
  ]
  edge [
    source 1358
    target 1359
  ]
  edge [
    source 1358
    target 1403
  ]
  edge [
    source 1358
    target 1404
  ]
  edge [
    source 1359
    target 1360
  ]
  edge [
    source 1359
    target 1404
  ]
  edge [
    source 1359
    target 1405
  ]
  edge [
    source 1360
    target 1361
  ]
  edge [
    source 1360
    target 1405
  ]
  edge [
    source 1360
    target 1406
  ]
  edge [
    source 1361
    target 1362
  ]
  edge [
    source 1361
    target 1406
  ]
  edge [
    source 1361
    target 1407
  ]
  edge [
    source 1362
    target 1363
  ]
  edge [
    source 1362
    target 1407
  ]
  edge [
    source 1362
    target 1408
  ]
  edge [
    source 1363
    target 1364
  ]
  edge [
    source 1363
    target 1408
  ]
  edge [
    source 1363
    target 1409
  ]
  edge [
    source 1364
    target 1365
  ]
  edge [
    source 1364
    target 1409
  ]
  edge [
    source 1364
    target 1410
  ]
  edge [
    source 1365
    target 1366
  ]
  edge [
    source 1365
    target 1410
  ]
  edge [
    source 1365
    target 1411
  ]
  edge [
    source 1366
    target 1367
  ]
  edge [
    source 1366
    target 1411
  ]
  edge [
    source 1366
    target 1412
  ]
  edge [
    source 1367
    target 1368
  ]
  edge [
    source 1367
    target 1412
  ]
  edge [
    source 1367
    target 1413
  ]
  edge [
    source 1368
    target 1369
  ]
  edge [
    source 1368
    target 1413
  ]
  edge [
    source 1368
    target 1414
  ]
  edge [
    source 1369
    target 1370
  ]
  edge [
    source 1369
    target 1414
  ]
  edge [
    source 1369
    target 1415
  ]
  edge [
    source 1370
    target 1371
  ]
  edge [
    source 1370
    target 1415
  ]
  edge [
    source 1370
    target 1416
  ]
  edge [
    source 1371
    target 1372
  ]
  edge [
    source 1371
    target 1416
  ]
  edge [
    source 1371
    target 1417
  ]
  edge [
    source 1372
    target 1373
  ]
  edge [
    source 1372
    target 1417
  ]
  edge [
    source 1372
    target 1418
  ]
  edge [
    source 1373
    target 1374
  ]
  edge [
    source 1373
    target 1418
  ]
  edge [
    source 1373
    target 1419
  ]
  edge [
    source 1374
    target 1375
  ]
  edge [
    source 1374
    target 1419
  ]
  edge [
    source 1374
    target 1420
  ]
  edge [
    source 1375
    target 1376
  ]
  edge [
    source 1375
    target 1420
  ]
  edge [
    source 1375
    target 1421
  ]
  edge [
    source 1376
    target 1377
  ]
  edge [
    source 1376
    target 1421
  ]
  edge [
    source 1376
    target 1422
  ]
  edge [
    source 1377
    target 1378
  ]
  edge [
    source 1377
    target 1422
  ]
  edge [
    source 1377
    target 1423
  ]
  edge [
    source 1378
    target 1379
  ]
  edge [
    source 1378
    target 1423
  ]
  edge [
    source 1378
    target 1424
  ]
  edge [
    source 1379
    target 1380
  ]
  edge [
    source 1379
    target 1424
  ]
  edge [
    source 1379
    target 1425
  ]
  edge [
    source 1380
    target 1381
  ]
  edge [
    source 1380
    target 1425
  ]
  edge [
    source 1380
    target 1426
  ]
  edge [
    source 1381
    target 1382
  ]
  edge [
    source 1381
    target 1426
  ]
  edge [
    source 1381
    target 1427
  ]
  edge [
    source 1382
    target 1383
  ]
  edge [
    source 1382
    target 1427
  ]
  edge [
    source 1382
    target 1428
  ]
  edge [
    source 1383
    target 1384
  ]
  edge [
    source 1383
    target 1428
  ]
  edge [
    source 1383
    target 1429
  ]
  edge [
    source 1384
    target 1385
  ]
  edge [
    source 1384
    target 1429
  ]
  edge [
    source 1384
    target 1430
  ]
  edge [
    source 1385
    target 1386
  ]
  edge [
    source 1385
    target 1430
  ]
  edge [
    source 1385
    target 1431
  ]
  edge [
    source 1386
    target 1387
  ]
  edge [
    source 1386
    target 1431
  ]
  edge [
    source 1386
    target 1432
  ]
  edge [
    source 1387
    target 1388
  ]
  edge [
    source 1387
    target 1432
  ]
  edge [
    source 1387
    target 1433
  ]
  edge [
    source 1388
    target 1389
  ]
  edge [
    source 1388
    target 1433
  ]
  edge [
    source 1388
    target 1434
  ]
  edge [
    source 1389
    target 1390
  ]
  edge [
    source 1389
    target 1434
  ]
  edge [
    source 1389
    target 1435
  ]
  edge [
    source 1390
    target 1391
  ]
  edge [
    source 1390
    target 1435
  ]
  edge [
    source 1390
    target 1436
  ]
  edge [
    source 1391
    target 1392
  ]
  edge [
    source 1391
    target 1436
  ]
  edge [
    source 1391
    target 1437
  ]
  edge [
    source 1392
    target 1393
  ]
  edge [
    source 1392
    target 1437
  ]
  edge [
    source 1392
    target 1438
  ]
  edge [
    source 1393
    target 1394
  ]
  edge [
    source 1393
    target 1438
  ]
  edge [
    source 1393
    target 1439
  ]
  edge [
    source 1394
    target 1439
  ]
  edge [
    source 1395
    target 1396
  ]
  edge [
    source 1395
    target 1440
  ]
  edge [
    source 1395
    target 1441
  ]
  edge [
    source 1396
    target 1397
  ]
  edge [
    source 1396
    target 1441
  ]
  edge [
    source 1396
    target 1442
  ]
  edge [
    source 1397
    target 1398
  ]
  edge [
    source 1397
    target 1442
  ]
  edge [
    source 1397
    target 1443
  ]
  edge [
    source 1398
    target 1399
  ]
  edge [
    source 1398
    target 1443
  ]
  edge [
    source 1398
    target 1444
  ]
  edge [
    source 1399
    target 1400
  ]
  edge [
    source 1399
    target 1444
  ]
  edge [
    source 1399
    target 1445
  ]
  edge [
    source 1400
    target 1401
  ]
  edge [
    source 1400
    target 1445
  ]
  edge [
    source 1400
    target 1446
  ]
  edge [
    source 1401
    target 1402
  ]
  edge [
    source 1401
    target 1446
  ]
  edge [
    source 1401
    target 1447
  ]
  edge [
    source 1402
    target 1403
  ]
  edge [
    source 1402
    target 1447
  ]
  edge [
    source 1402
    target 1448
  ]
  edge [
    source 1403
    target 1404
  ]
  edge [
    source 1403
    target 1448
  ]
  edge [
    source 1403
    target 1449
  ]
  edge [
    source 1404
    target 1405
  ]
  edge [
    source 1404
    target 1449
  ]
  edge [
    source 1404
    target 1450
  ]
  edge [
    source 1405
    target 1406
  ]
  edge [
    source 1405
    target 1450
  ]
  edge [
    source 1405
    target 1451
  ]
  edge [
    source 1406
    target 1407
  ]
  edge [
    source 1406
    target 1451
  ]
  edge [
    source 1406
    target 1452
  ]
  edge [
    source 1407
    target 1408
  ]
  edge [
    source 1407
    target 1452
  ]
  edge [
    source 1407
    target 1453
  ]
  edge [
    source 1408
    target 1409
  ]
  edge [
    source 1408
    target 1453
  ]
  edge [
    source 1408
    target 1454
  ]
  edge [
    source 1409
    target 1410
  ]
  edge [
    source 1409
    target 1454
  ]
  edge [
    source 1409
    target 1455
  ]
  edge [
    source 1410
    target 1411
  ]
  edge [
    source 1410
    target 1455
  ]
  edge [
    source 1410
    target 1456
  ]
  edge [
    source 1411
    target 1412
  ]
  edge [
    source 1411
    target 1456
  ]
  edge [
    source 1411
    target 1457
  ]
  edge [
    source 1412
    target 1413
  ]
  edge [
    source 1412
    target 1457
  ]
  edge [
    source 1412
    target 1458
  ]
  edge [
    source 1413
    target 1414
  ]
  edge [
    source 1413
    target 1458
  ]
  edge [
    source 1413
    target 1459
  ]
  edge [
    source 1414
    target 1415
  ]
  edge [
    source 1414
    target 1459
  ]
  edge [
    source 1414
    target 1460
  ]
  edge [
    source 1415
    target 1416
  ]
  edge [
    source 1415
    target 1460
  ]
  edge [
    source 1415
    target 1461
  ]
  edge [
    source 1416
    target 1417
  ]
  edge [
    source 1416
    target 1461
  ]
  edge [
    source 1416
    target 1462
  ]
  edge [
    source 1417
    target 1418
  ]
  edge [
    source 1417
    target 1462
  ]
  edge [
    source 1417
    target 1463
  ]
  edge [
    source 1418
    target 1419
  ]
  edge [
    source 1418
    target 1463
  ]
  edge [
    source 1418
    target 1464
  ]
  edge [
    source 1419
    target 1420
  ]
  edge [
    source 1419
    target 1464
  ]
  edge [
    source 1419
    target 1465
  ]
  edge [
    source 1420
    target 1421
  ]
  edge [
    source 1420
    target 1465
  ]
  edge [
    source 1420
    target 1466
  ]
  edge [
    source 1421
    target 1422
  ]
  edge [
    source 1421
    target 1466
  ]
  edge [
    source 1421
    target 1467
  ]
  edge [
    source 1422
    target 1423
  ]
  edge [
    source 1422
    target 1467
  ]
  edge [
    source 1422
    target 1468
  ]
  edge [
    source 1423
    target 1424
  ]
  edge [
    source 1423
    target 1468
  ]
  edge [
    source 1423
    target 1469
  ]
  edge [
    source 1424
    target 1425
  ]
  edge [
    source 1424
    target 1469
  ]
  edge [
    source 1424
    target 1470
  ]
  edge [
    source 1425
    target 1426
  ]
  edge [
    source 1425
    target 1470
  ]
  edge [
    source 1425
    target 1471
  ]
  edge [
    source 1426
    target 1427
  ]
  edge [
    source 1426
    target 1471
  ]
  edge [
    source 1426
    target 1472
  ]
  edge [
    source 1427
    target 1428
  ]
  edge [
    source 1427
    target 1472
  ]
  edge [
    source 1427
    target 1473
  ]
  edge [
    source 1428
    target 1429
  ]
  edge [
    source 1428
    target 1473
  ]
  edge [
    source 1428
    target 1474
  ]
  edge [
    source 1429
    target 1430
  ]
  edge [
    source 1429
    target 1474
  ]
  edge [
    source 1429
    target 1475
  ]
  edge [
    source 1430
    target 1431
  ]
  edge [
    source 1430
    target 1475
  ]
  edge [
    source 1430
    target 1476
  ]
  edge [
    source 1431
    target 1432
  ]
  edge [
    source 1431
    target 1476
  ]
  edge [
    source 1431
    target 1477
  ]
  edge [
    source 1432
    target 1433
  ]
  edge [
    source 1432
    target 1477
  ]
  edge [
    source 1432
    target 1478
  ]
  edge [
    source 1433
    target 1434
  ]
  edge [
    source 1433
    target 1478
  ]
  edge [
    source 1433
    target 1479
  ]
  edge [
    source 1434
    target 1435
  ]
  edge [
    source 1434
    target 1479
  ]
  edge [
    source 1434
    target 1480
  ]
  edge [
    source 1435
    target 1436
  ]
  edge [
    source 1435
    target 1480
  ]
  edge [
    source 1435
    target 1481
  ]
  edge [
    source 1436
    target 1437
  ]
  edge [
    source 1436
    target 1481
  ]
  edge [
    source 1436
    target 1482
  ]
  edge [
    source 1437
    target 1438
  ]
  edge [
    source 1437
    target 1482
  ]
  edge [
    source 1437
    target 1483
  ]
  edge [
    source 1438
    target 1439
  ]
  edge [
    source 1438
    target 1483
  ]
  edge [
    source 1438
    target 1484
  ]
  edge [
    source 1439
    target 1484
  ]
  edge [
    source 1440
    target 1441
  ]
  edge [
    source 1440
    target 1485
  ]
  edge [
    source 1440
    target 1486
  ]
  edge [
    source 1441
    target 1442
  ]
  edge [
    source 1441
    target 1486
  ]
  edge [
    source 1441
    target 1487
  ]
  edge [
    source 1442
    target 1443
  ]
  edge [
    source 1442
    target 1487
  ]
  edge [
    source 1442
    target 1488
  ]
  edge [
    source 1443
    target 1444
  ]
  edge [
    source 1443
    target 1488
  ]
  edge [
    source 1443
    target 1489
  ]
  edge [
    source 1444
    target 1445
  ]
  edge [
    source 1444
    target 1489
  ]
  edge [
    source 1444
    target 1490
  ]
  edge [
    source 1445
    target 1446
  ]
  edge [
    source 1445
    target 1490
  ]
  edge [
    source 1445
    target 1491
  ]
  edge [
    source 1446
    target 1447
  ]
  edge [
    source 1446
    target 1491
  ]
  edge [
    source 1446
    target 1492
  ]
  edge [
    source 1447
    target 1448
  ]
  edge [
    source 1447
    target 1492
  ]
  edge [
    source 1447
    target 1493
  ]
  edge [
    source 1448
    target 1449
  ]
  edge [
    source 1448
    target 1493
  ]
  edge [
    source 1448
    target 1494
  ]
  edge [
    source 1449
    target 1450
  ]
  edge [
    source 1449
    target 1494
  ]
  edge [
    source 1449
    target 1495
  ]
  edge [
    source 1450
    target 1451
  ]
  edge [
    source 1450
    target 1495
  ]
  edge [
    source 1450
    target 1496
  ]
  edge [
    source 1451
    target 1452
  ]
  edge [
    source 1451
    target 1496
  ]
  edge [
    source 1451
    target 1497
  ]
  edge [
    source 1452
    target 1453
  ]
  edge [
    source 1452
    target 1497
  ]
  edge [
    source 1452
    target 1498
  ]
  edge [
    source 1453
    target 1454
  ]
  edge [
    source 1453
    target 1498
  ]
  edge [
    source 1453
    target 1499
  ]
  edge [
    source 1454
    target 1455
  ]
  edge [
    source 1454
    target 1499
  ]
  edge [
    source 1454
    target 1500
  ]
  edge [
    source 1455
    target 1456
  ]
  edge [
    source 1455
    target 1500
  ]
  edge [
    source 1455
    target 1501
  ]
  edge [
    source 1456
    target 1457
  ]
  edge [
    source 1456
    target 1501
  ]
  edge [
    source 1456
    target 1502
  ]
  edge [
    source 1457
    target 1458
  ]
  edge [
    source 1457
    target 1502
  ]
  edge [
    source 1457
    target 1503
  ]
  edge [
    source 1458
    target 1459
  ]
  edge [
    source 1458
    target 1503
  ]
  edge [
    source 1458
    target 1504
  ]
  edge [
    source 1459
    target 1460
  ]
  edge [
    source 1459
    target 1504
  ]
  edge [
    source 1459
    target 1505
  ]
  edge [
    source 1460
    target 1461
  ]
  edge [
    source 1460
    target 1505
  ]
  edge [
    source 1460
    target 1506
  ]
  edge [
    source 1461
    target 1462
  ]
  edge [
    source 1461
    target 1506
  ]
  edge [
    source 1461
    target 1507
  ]
  edge [
    source 1462
    target 1463
  ]
  edge [
    source 1462
    target 1507
  ]
  edge [
    source 1462
    target 1508
  ]
  edge [
    source 1463
    target 1464
  ]
  edge [
    source 1463
    target 1508
  ]
  edge [
    source 1463
    target 1509
  ]
  edge [
    source 1464
    target 1465
  ]
  edge [
    source 1464
    target 1509
  ]
  edge [
    source 1464
    target 1510
  ]
  edge [
    source 1465
    target 1466
  ]
  edge [
    source 1465
    target 1510
  ]
  edge [
    source 1465
    target 1511
  ]
  edge [
    source 1466
    target 1467
  ]
  edge [
    source 1466
    target 1511
  ]
  edge [
    source 1466
    target 1512
  ]
  edge [
    source 1467
    target 1468
  ]
  edge [
    source 1467
    target 1512
  ]
  edge [
    source 1467
    target 1513
  ]
  edge [
    source 1468
    target 1469
  ]
  edge [
    source 1468
    target 1513
  ]
  edge [
    source 1468
    target 1514
  ]
  edge [
    source 1469
    target 1470
  ]
  edge [
    source 1469
    target 1514
  ]
  edge [
    source 1469
    target 1515
  ]
  edge [
    source 1470
    target 1471
  ]
  edge [
    source 1470
    target 1515
  ]
  edge [
    source 1470
    target 1516
  ]
  edge [
    source 1471
    target 1472
  ]
  edge [
    source 1471
    target 1516
  ]
  edge [
    source 1471
    target 1517
  ]
  edge [
    source 1472
    target 1473
  ]
  edge [
    source 1472
    target 1517
  ]
  edge [
    source 1472
    target 1518
  ]
  edge [
    source 1473
    target 1474
  ]
  edge [
    source 1473
    target 1518
  ]
  edge [
    source 1473
    target 1519
  ]
  edge [
    source 1474
    target 1475
  ]
  edge [
    source 1474
    target 1519
  ]
  edge [
    source 1474
    target 1520
  ]
  edge [
    source 1475
    target 1476
  ]
  edge [
    source 1475
    target 1520
  ]
  edge [
    source 1475
    target 1521
  ]
  edge [
    source 1476
    target 1477
  ]
  edge [
    source 1476
    target 1521
  ]
  edge [
    source 1476
    target 1522
  ]
  edge [
    source 1477
    target 1478
  ]
  edge [
    source 1477
    target 1522
  ]
  edge [
    source 1477
    target 1523
  ]
  edge [
    source 1478
    target 1479
  ]
  edge [
    source 1478
    target 1523
  ]
  edge [
    source 1478
    target 1524
  ]
  edge [
    source 1479
    target 1480
  ]
  edge [
    source 1479
    target 1524
  ]
  edge [
    source 1479
    target 1525
  ]
  edge [
    source 1480
    target 1481
  ]
  edge [
    source 1480
    target 1525
  ]
  edge [
    source 1480
    target 1526
  ]
  edge [
    source 1481
    target 1482
  ]
  edge [
    source 1481
    target 1526
  ]
  edge [
    source 1481
    target 1527
  ]
  edge [
    source 1482
    target 1483
  ]
  edge [
    source 1482
    target 1527
  ]
  edge [
    source 1482
    target 1528
  ]
  edge [
    source 1483
    target 1484
  ]
  edge [
    source 1483
    target 1528
  ]
  edge [
    source 1483
    target 1529
  ]
  edge [
    source 1484
    target 1529
  ]
  edge [
    source 1485
    target 1486
  ]
  edge [
    source 1485
    target 1530
  ]
  edge [
    source 1485
    target 1531
  ]
  edge [
    source 1486
    target 1487
  ]
  edge [
    source 1486
    target 1531
  ]
  edge [
    source 1486
    target 1532
  ]
  edge [
    source 1487
    target 1488
  ]
  edge [
    source 1487
    target 1532
  ]
  edge [
    source 1487
    target 1533
  ]
  edge [
    source 1488
    target 1489
  ]
  edge [
    source 1488
    target 1533
  ]
  edge [
    source 1488
    target 1534
  ]
  edge [
    source 1489
    target 1490
  ]
  edge [
    source 1489
    target 1534
  ]
  edge [
    source 1489
    target 1535
  ]
  edge [
    source 1490
    target 1491
  ]
  edge [
    source 1490
    target 1535
  ]
  edge [
    source 1490
    target 1536
  ]
  edge [
    source 1491
    target 1492
  ]
  edge [
    source 1491
    target 1536
  ]
  edge [
    source 1491
    target 1537
  ]
  edge [
    source 1492
    target 1493
  ]
  edge [
    source 1492
    target 1537
  ]
  edge [
    source 1492
    target 1538
  ]
  edge [
    source 1493
    target 1494
  ]
  edge [
    source 1493
    target 1538
  ]
  edge [
    source 1493
    target 1539
  ]
  edge [
    source 1494
    target 1495
  ]
  edge [
    source 1494
    target 1539
  ]
  edge [
    source 1494
    target 1540
  ]
  edge [
    source 1495
    target 1496
  ]
  edge [
    source 1495
    target 1540
  ]
  edge [
    source 1495
    target 1541
  ]
  edge [
    source 1496
    target 1497
  ]
  edge [
    source 1496
    target 1541
  ]
  edge [
    source 1496
    target 1542
  ]
  edge [
    source 1497
    target 1498
  ]
  edge [
    source 1497
    target 1542
  ]
  edge [
    source 1497
    target 1543
  ]
  edge [
    source 1498
    target 1499
  ]
  edge [
    source 1498
    target 1543
  ]
  edge [
    source 1498
    target 1544
  ]
  edge [
    source 1499
    target 1500
  ]
  edge [
    source 1499
    target 1544
  ]
  edge [
    source 1499
    target 1545
  ]
  edge [
    source 1500
    target 1501
  ]
  edge [
    source 1500
    target 1545
  ]
  edge [
    source 1500
    target 1546
  ]
  edge [
    source 1501
    target 1502
  ]
  edge [
    source 1501
    target 1546
  ]
  edge [
    source 1501
    target 1547
  ]
  edge [
    source 1502
    target 1503
  ]
  edge [
    source 1502
    target 1547
  ]
  edge [
    source 1502
    target 1548
  ]
  edge [
    source 1503
    target 1504
  ]
  edge [
    source 1503
    target 1548
  ]
  edge [
    source 1503
    target 1549
  ]
  edge [
    source 1504
    target 1505
  ]
  edge [
    source 1504
    target 1549
  ]
  edge [
    source 1504
    target 1550
  ]
  edge [
    source 1505
    target 1506
  ]
  edge [
    source 1505
    target 1550
  ]
  edge [
    source 1505
    target 1551
  ]
  edge [
    source 1506
    target 1507
  ]
  edge [
    source 1506
    target 1551
  ]
  edge [
    source 1506
    target 1552
  ]
  edge [
    source 1507
    target 1508
  ]
  edge [
    source 1507
    target 1552
  ]
  edge [
    source 1507
    target 1553
  ]
  edge [
    source 1508
    target 1509
  ]
  edge [
    source 1508
    target 1553
  ]
  edge [
    source 1508
    target 1554
  ]
  edge [
    source 1509
    target 1510
  ]
  edge [
    source 1509
    target 1554
  ]
  edge [
    source 1509
    target 1555
  ]
  edge [
    source 1510
    target 1511
  ]
  edge [
    source 1510
    target 1555
  ]
  edge [
    source 1510
    target 1556
  ]
  edge [
    source 1511
    target 1512
  ]
  edge [
    source 1511
    target 1556
  ]
  edge [
    source 1511
    target 1557
  ]
  edge [
    source 1512
    target 1513
  ]
  edge [
    source 1512
    target 1557
  ]
  edge [
    source 1512
    target 1558
  ]
  edge [
    source 1513
    target 1514
  ]
  edge [
    source 1513
    target 1558
  ]
  edge [
    source 1513
    target 1559
  ]
  edge [
    source 1514
    target 1515
  ]
  edge [
    source 1514
    target 1559
  ]
  edge [
    source 1514
    target 1560
  ]
  edge [
    source 1515
    target 1516
  ]
  edge [
    source 1515
    target 1560
  ]
  edge [
    source 1515
    target 1561
  ]
  edge [
    source 1516
    target 1517
  ]
  edge [
    source 1516
    target 1561
  ]
  edge [
    source 1516
    target 1562
  ]
  edge [
    source 1517
    target 1518
  ]
  edge [
    source 1517
    target 1562
  ]
  edge [
    source 1517
    target 1563
  ]
  edge [
    source 1518
    target 1519
  ]
  edge [
    source 1518
    target 1563
  ]
  edge [
    source 1518
    target 1564
  ]
  edge [
    source 1519
    target 1520
  ]
  edge [
    source 1519
    target 1564
  ]
  edge [
    source 1519
    target 1565
  ]
  edge [
    source 1520
    target 1521
  ]
  edge [
    source 1520
    target 1565
  ]
  edge [
    source 1520
    target 1566
  ]
  edge [
    source 1521
    target 1522
  ]
  edge [
    source 1521
    target 1566
  ]
  edge [
    source 1521
    target 1567
  ]
  edge [
    source 1522
    target 1523
  ]
  edge [
    source 1522
    target 1567
  ]
  edge [
    source 1522
    target 1568
  ]
  edge [
    source 1523
    target 1524
  ]
  edge [
    source 1523
    target 1568
  ]
  edge [
    source 1523
    target 1569
  ]
  edge [
    source 1524
    target 1525
  ]
  edge [
    source 1524
    target 1569
  ]
  edge [
    source 1524
    target 1570
  ]
  edge [
    source 1525
    target 1526
  ]
  edge [
    source 1525
    target 1570
  ]
  edge [
    source 1525
    target 1571
  ]
  edge [
    source 1526
    target 1527
  ]
  edge [
    source 1526
    target 1571
  ]
  edge [
    source 1526
    target 1572
  ]
  edge [
    source 1527
    target 1528
  ]
  edge [
    source 1527
    target 1572
  ]
  edge [
    source 1527
    target 1573
  ]
  edge [
    source 1528
    target 1529
  ]
  edge [
    source 1528
    target 1573
  ]
  edge [
    source 1528
    target 1574
  ]
  edge [
    source 1529
    target 1574
  ]
  edge [
    source 1530
    target 1531
  ]
  edge [
    source 1530
    target 1575
  ]
  edge [
    source 1530
    target 1576
  ]
  edge [
    source 1531
    target 1532
  ]
  edge [
    source 1531
    target 1576
  ]
  edge [
    source 1531
    target 1577
  ]
  edge [
    source 1532
    target 1533
  ]
  edge [
    source 1532
    target 1577
  ]
  edge [
    source 1532
    target 1578
  ]
  edge [
    source 1533
    target 1534
  ]
  edge [
    source 1533
    target 1578
  ]
  edge [
    source 1533
    target 1579
  ]
  edge [
    source 1534
    target 1535
  ]
  edge [
    source 1534
    target 1579
  ]
  edge [
    source 1534
    target 1580
  ]
  edge [
    source 1535
    target 1536
  ]
  edge [
    source 1535
    target 1580
  ]
  edge [
    source 1535
    target 1581
  ]
  edge [
    source 1536
    target 1537
  ]
  edge [
    source 1536
    target 1581
  ]
  edge [
    source 1536
    target 1582
  ]
  edge [
    source 1537
    target 1538
  ]
  edge [
    source 1537
    target 1582
  ]
  edge [
    source 1537
    target 1583
  ]
  edge [
    source 1538
    target 1539
  ]
  edge [
    source 1538
    target 1583
  ]
  edge [
    source 1538
    target 1584
  ]
  edge [
    source 1539
    target 1540
  ]
  edge [
    source 1539
    target 1584
  ]
  edge [
    source 1539
    target 1585
  ]
  edge [
    source 1540
    target 1541
  ]
  edge [
    source 1540
    target 1585
  ]
  edge [
    source 1540
    target 1586
  ]
  edge [
    source 1541
    target 1542
  ]
  edge [
    source 1541
    target 1586
  ]
  edge [
    source 1541
    target 1587
  ]
  edge [
    source 1542
    target 1543
  ]
  edge [
    source 1542
    target 1587
  ]
  edge [
    source 1542
    target 1588
  ]
  edge [
    source 1543
    target 1544
  ]
  edge [
    source 1543
    target 1588
  ]
  edge [
    source 1543
    target 1589
  ]
  edge [
    source 1544
    target 1545
  ]
  edge [
    source 1544
    target 1589
  ]
  edge [
    source 1544
    target 1590
  ]
  edge [
    source 1545
    target 1546
  ]
  edge [
    source 1545
    target 1590
  ]
  edge [
    source 1545
    target 1591
  ]
  edge [
    source 1546
    target 1547
  ]
  edge [
    source 1546
    target 1591
  ]
  edge [
    source 1546
    target 1592
  ]
  edge [
    source 1547
    target 1548
  ]
  edge [
    source 1547
    target 1592
  ]
  edge [
    source 1547
    target 1593
  ]
  edge [
    source 1548
    target 1549
  ]
  edge [
    source 1548
    target 1593
  ]
  edge [
    source 1548
    target 1594
  ]
  edge [
    source 1549
    target 1550
  ]
  edge [
    source 1549
    target 1594
  ]
  edge [
    source 1549
    target 1595
  ]
  edge [
    source 1550
    target 1551
  ]
  edge [
    source 1550
    target 1595
  ]
  edge [
    source 1550
    target 1596
  ]
  edge [
    source 1551
    target 1552
  ]
  edge [
    source 1551
    target 1596
  ]
  edge [
    source 1551
    target 1597
  ]
  edge [
    source 1552
    target 1553
  ]
  edge [
    source 1552
    target 1597
  ]
  edge [
    source 1552
    target 1598
  ]
  edge [
    source 1553
    target 1554
  ]
  edge [
    source 1553
    target 1598
  ]
  edge [
    source 1553
    target 1599
  ]
  edge [
    source 1554
    target 1555
  ]
  edge [
    source 1554
    target 1599
  ]
  edge [
    source 1554
    target 1600
  ]
  edge [
    source 1555
    target 1556
  ]
  edge [
    source 1555
    target 1600
  ]
  edge [
    source 1555
    target 1601
  ]
  edge [
    source 1556
    target 1557
  ]
  edge [
    source 1556
    target 1601
  ]
  edge [
    source 1556
    target 1602
  ]
  edge [
    source 1557
    target 1558
  ]
  edge [
    source 1557
    target 1602
  ]
  edge [
    source 1557
    target 1603
  ]
  edge [
    source 1558
    target 1559
  ]
  edge [
    source 1558
    target 1603
  ]
  edge [
    source 1558
    target 1604
  ]
  edge [
    source 1559
    target 1560
  ]
  edge [
    source 1559
    target 1604
  ]
  edge [
    source 1559
    target 1605
  ]
  edge [
    source 1560
    target 1561
  ]
  edge [
    source 1560
    target 1605
  ]
  edge [
    source 1560
    target 1606
  ]
  edge [
    source 1561
    target 1562
  ]
  edge [
    source 1561
    target 1606
  ]
  edge [
    source 1561
    target 1607
  ]
  edge [
    source 1562
    target 1563
  ]
  edge [
    source 1562
    target 1607
  ]
  edge [
    source 1562
    target 1608
  ]
  edge [
    source 1563
    target 1564
  ]
  edge [
    source 1563
    target 1608
  ]
  edge [
    source 1563
    target 1609
  ]
  edge [
    source 1564
    target 1565
  ]
  edge [
    source 1564
    target 1609
  ]
  edge [
    source 1564
    target 1610
  ]
  edge [
    source 1565
    target 1566
  ]
  edge [
    source 1565
    target 1610
  ]
  edge [
    source 1565
    target 1611
  ]
  edge [
    source 1566
    target 1567
  ]
  edge [
    source 1566
    target 1611
  ]
  edge [
    source 1566
    target 1612
  ]
  edge [
    source 1567
    target 1568
  ]
  edge [
    source 1567
    target 1612
  ]
  edge [
    source 1567
    target 1613
  ]
  edge [
    source 1568
    target 1569
  ]
  edge [
    source 1568
    target 1613
  ]
  edge [
    source 1568
    target 1614
  ]
  edge [
    source 1569
    target 1570
  ]
  edge [
    source 1569
    target 1614
  ]
  edge [
    source 1569
    target 1615
  ]
  edge [
    source 1570
    target 1571
  ]
  edge [
    source 1570
    target 1615
  ]
  edge [
    source 1570
    target 1616
  ]
  edge [
    source 1571
    target 1572
  ]
  edge [
    source 1571
    target 1616
  ]
  edge [
    source 1571
    target 1617
  ]
  edge [
    source 1572
    target 1573
  ]
  edge [
    source 1572
    target 1617
  ]
  edge [
    source 1572
    target 1618
  ]
  edge [
    source 1573
    target 1574
  ]
  edge [
    source 1573
    target 1618
  ]
  edge [
    source 1573
    target 1619
  ]
  edge [
    source 1574
    target 1619
  ]
  edge [
    source 1575
    target 1576
  ]
  edge [
    source 1575
    target 1620
  ]
  edge [
    source 1575
    target 1621
  ]
  edge [
    source 1576
    target 1577
  ]
  edge [
    source 1576
    target 1621
  ]
  edge [
    source 1576
    target 1622
  ]
  edge [
    source 1577
    target 1578
  ]
  edge [
    source 1577
    target 1622
  ]
  edge [
    source 1577
    target 1623
  ]
  edge [
    source 1578
    target 1579
  ]
  edge [
    source 1578
    target 1623
  ]
  edge [
    source 1578
    target 1624
  ]
  edge [
    source 1579
    target 1580
  ]
  edge [
    source 1579
    target 1624
  ]
  edge [
    source 1579
    target 1625
  ]
  edge [
    source 1580
    target 1581
  ]
  edge [
    source 1580
    target 1625
  ]
  edge [
    source 1580
    target 1626
  ]
  edge [
    source 1581
    target 1582
  ]
  edge [
    source 1581
    target 1626
  ]
  edge [
    source 1581
    target 1627
  ]
  edge [
    source 1582
    target 1583
  ]
  edge [
    source 1582
    target 1627
  ]
  edge [
    source 1582
    target 1628
  ]
  edge [
    source 1583
    target 1584
  ]
  edge [
    source 1583
    target 1628
  ]
  edge [
    source 1583
    target 1629
  ]
  edge [
    source 1584
    target 1585
  ]
  edge [
    source 1584
    target 1629
  ]
  edge [
    source 1584
    target 1630
  ]
  edge [
    source 1585
    target 1586
  ]
  edge [
    source 1585
    target 1630
  ]
  edge [
    source 1585
    target 1631
  ]
  edge [
    source 1586
    target 1587
  ]
  edge [
    source 1586
    target 1631
  ]
  edge [
    source 1586
    target 1632
  ]
  edge [
    source 1587
    target 1588
  ]
  edge [
    source 1587
    target 1632
  ]
  edge [
    source 1587
    target 1633
  ]
  edge [
    source 1588
    target 1589
  ]
  edge [
    source 1588
    target 1633
  ]
  edge [
    source 1588
    target 1634
  ]
  edge [
    source 1589
    target 1590
  ]
  edge [
    source 1589
    target 1634
  ]
  edge [
    source 1589
    target 1635
  ]
  edge [
    source 1590
    target 1591
  ]
  edge [
    source 1590
    target 1635
  ]
  edge [
    source 1590
    target 1636
  ]
  edge [
    source 1591
    target 1592
  ]
  edge [
    source 1591
    target 1636
  ]
  edge [
    source 1591
    target 1637
  ]
  edge [
    source 1592
    target 1593
  ]
  edge [
    source 1592
    target 1637
  ]
  edge [
    source 1592
    target 1638
  ]
  edge [
    source 1593
    target 1594
  ]
  edge [
    source 1593
    target 1638
  ]
  edge [
    source 1593
    target 1639
  ]
  edge [
    source 1594
    target 1595
  ]
  edge [
    source 1594
    target 1639
  ]
  edge [
    source 1594
    target 1640
  ]
  edge [
    source 1595
    target 1596
  ]
  edge [
    source 1595
    target 1640
  ]
  edge [
    source 1595
    target 1641
  ]
  edge [
    source 1596
    target 1597
  ]
  edge [
    source 1596
    target 1641
  ]
  edge [
    source 1596
    target 1642
  ]
  edge [
    source 1597
    target 1598
  ]
  edge [
    source 1597
    target 1642
  ]
  edge [
    source 1597
    target 1643
  ]
  edge [
    source 1598
    target 1599
  ]
  edge [
    source 1598
    target 1643
  ]
  edge [
    source 1598
    target 1644
  ]
  edge [
    source 1599
    target 1600
  ]
  edge [
    source 1599
    target 1644
  ]
  edge [
    source 1599
    target 1645
  ]
  edge [
    source 1600
    target 1601
  ]
  edge [
    source 1600
    target 1645
  ]
  edge [
    source 1600
    target 1646
  ]
  edge [
    source 1601
    target 1602
  ]
  edge [
    source 1601
    target 1646
  ]
  edge [
    source 1601
    target 1647
  ]
  edge [
    source 1602
    target 1603
  ]
  edge [
    source 1602
    target 1647
  ]
  edge [
    source 1602
    target 1648
  ]
  edge [
    source 1603
    target 1604
  ]
  edge [
    source 1603
    target 1648
  ]
  edge [
    source 1603
    target 1649
  ]
  edge [
    source 1604
    target 1605
  ]
  edge [
    source 1604
    target 1649
  ]
  edge [
    source 1604
    target 1650
  ]
  edge [
    source 1605
    target 1606
  ]
  edge [
    source 1605
    target 1650
  ]
  edge [
    source 1605
    target 1651
  ]
  edge [
    source 1606
    target 1607
  ]
  edge [
    source 1606
    target 1651
  ]
  edge [
    source 1606
    target 1652
  ]
  edge [
    source 1607
    target 1608
  ]
  edge [
    source 1607
    target 1652
  ]
  edge [
    source 1607
    target 1653
  ]
  edge [
    source 1608
    target 1609
  ]
  edge [
    source 1608
    target 1653
  ]
  edge [
    source 1608
    target 1654
  ]
  edge [
    source 1609
    target 1610
  ]
  edge [
    source 1609
    target 1654
  ]
  edge [
    source 1609
    target 1655
  ]
  edge [
    source 1610
    target 1611
  ]
  edge [
    source 1610
    target 1655
  ]
  edge [
    source 1610
    target 1656
  ]
  edge [
    source 1611
    target 1612
  ]
  edge [
    source 1611
    target 1656
  ]
  edge [
    source 1611
    target 1657
  ]
  edge [
    source 1612
    target 1613
  ]
  edge [
    source 1612
    target 1657
  ]
  edge [
    source 1612
    target 1658
  ]
  edge [
    source 1613
    target 1614
  ]
  edge [
    source 1613
    target 1658
  ]
  edge [
    source 1613
    target 1659
  ]
  edge [
    source 1614
    target 1615
  ]
  edge [
    source 1614
    target 1659
  ]
  edge [
    source 1614
    target 1660
  ]
  edge [
    source 1615
    target 1616
  ]
  edge [
    source 1615
    target 1660
  ]
  edge [
    source 1615
    target 1661
  ]
  edge [
    source 1616
    target 1617
  ]
  edge [
    source 1616
    target 1661
  ]
  edge [
    source 1616
    target 1662
  ]
  edge [
    source 1617
    target 1618
  ]
  edge [
    source 1617
    target 1662
  ]
  edge [
    source 1617
    target 1663
  ]
  edge [
    source 1618
    target 1619
  ]
  edge [
    source 1618
    target 1663
  ]
  edge [
    source 1618
    target 1664
  ]
  edge [
    source 1619
    target 1664
  ]
  edge [
    source 1620
    target 1621
  ]
  edge [
    source 1620
    target 1665
  ]
  edge [
    source 1620
    target 1666
  ]
  edge [
    source 1621
    target 1622
  ]
  edge [
    source 1621
    target 1666
  ]
  edge [
    source 1621
    target 1667
  ]
  edge [
    source 1622
    target 1623
  ]
  edge [
    source 1622
    target 1667
  ]
  edge [
    source 1622
    target 1668
  ]
  edge [
    source 1623
    target 1624
  ]
  edge [
    source 1623
    target 1668
  ]
  edge [
    source 1623
    target 1669
  ]
  edge [
    source 1624
    target 1625
  ]
  edge [
    source 1624
    target 1669
  ]
  edge [
    source 1624
    target 1670
  ]
  edge [
    source 1625
    target 1626
  ]
  edge [
    source 1625
    target 1670
  ]
  edge [
    source 1625
    target 1671
  ]
  edge [
    source 1626
    target 1627
  ]
  edge [
    source 1626
    target 1671
  ]
  edge [
    source 1626
    target 1672
  ]
  edge [
    source 1627
    target 1628
  ]
  edge [
    source 1627
    target 1672
  ]
  edge [
    source 1627
    target 1673
  ]
  edge [
    source 1628
    target 1629
  ]
  edge [
    source 1628
    target 1673
  ]
  edge [
    source 1628
    target 1674
  ]
  edge [
    source 1629
    target 1630
  ]
  edge [
    source 1629
    target 1674
  ]
  edge [
    source 1629
    target 1675
  ]
  edge [
    source 1630
    target 1631
  ]
  edge [
    source 1630
    target 1675
  ]
  edge [
    source 1630
    target 1676
  ]
  edge [
    source 1631
    target 1632
  ]
  edge [
    source 1631
    target 1676
  ]
  edge [
    source 1631
    target 1677
  ]
  edge [
    source 1632
    target 1633
  ]
  edge [
    source 1632
    target 1677
  ]
  edge [
    source 1632
    target 1678
  ]
  edge [
    source 1633
    target 1634
  ]
  edge [
    source 1633
    target 1678
  ]
  edge [
    source 1633
    target 1679
  ]
  edge [
    source 1634
    target 1635
  ]
  edge [
    source 1634
    target 1679
  ]
  edge [
    source 1634
    target 1680
  ]
  edge [
    source 1635
    target 1636
  ]
  edge [
    source 1635
    target 1680
  ]
  edge [
    source 1635
    target 1681
  ]
  edge [
    source 1636
    target 1637
  ]
  edge [
    source 1636
    target 1681
  ]
  edge [
    source 1636
    target 1682
  ]
  edge [
    source 1637
    target 1638
  ]
  edge [
    source 1637
    target 1682
  ]
  edge [
    source 1637
    target 1683
  ]
  edge [
    source 1638
    target 1639
  ]
  edge [
    source 1638
    target 1683
  ]
  edge [
    source 1638
    target 1684
  ]
  edge [
    source 1639
    target 1640
  ]
  edge [
    source 1639
    target 1684
  ]
  edge [
    source 1639
    target 1685
  ]
  edge [
    source 1640
    target 1641
  ]
  edge [
    source 1640
    target 1685
  ]
  edge [
    source 1640
    target 1686
  ]
  edge [
    source 1641
    target 1642
  ]
  edge [
    source 1641
    target 1686
  ]
  edge [
    source 1641
    target 1687
  ]
  edge [
    source 1642
    target 1643
  ]
  edge [
    source 1642
    target 1687
  ]
  edge [
    source 1642
    target 1688
  ]
  edge [
    source 1643
    target 1644
  ]
  edge [
    source 1643
    target 1688
  ]
  edge [
    source 1643
    target 1689
  ]
  edge [
    source 1644
    target 1645
  ]
  edge [
    source 1644
    target 1689
  ]
  edge [
    source 1644
    target 1690
  ]
  edge [
    source 1645
    target 1646
  ]
  edge [
    source 1645
    target 1690
  ]
  edge [
    source 1645
    target 1691
  ]
  edge [
    source 1646
    target 1647
  ]
  edge [
    source 1646
    target 1691
  ]
  edge [
    source 1646
    target 1692
  ]
  edge [
    source 1647
    target 1648
  ]
  edge [
    source 1647
    target 1692
  ]
  edge [
    source 1647
    target 1693
  ]
  edge [
    source 1648
    target 1649
  ]
  edge [
    source 1648
    target 1693
  ]
  edge [
    source 1648
    target 1694
  ]
  edge [
    source 1649
    target 1650
  ]
  edge [
    source 1649
    target 1694
  ]
  edge [
    source 1649
    target 1695
  ]
  edge [
    source 1650
    target 1651
  ]
  edge [
    source 1650
    target 1695
  ]
  edge [
    source 1650
    target 1696
  ]
  edge [
    source 1651
    target 1652
  ]
  edge [
    source 1651
    target 1696
  ]
  edge [
    source 1651
    target 1697
  ]
  edge [
    source 1652
    target 1653
  ]
  edge [
    source 1652
    target 1697
  ]
  edge [
    source 1652
    target 1698
  ]
  edge [
    source 1653
    target 1654
  ]
  edge [
    source 1653
    target 1698
  ]
  edge [
    source 1653
    target 1699
  ]
  edge [
    source 1654
    target 1655
  ]
  edge [
    source 1654
    target 1699
  ]
  edge [
    source 1654
    target 1700
  ]
  edge [
    source 1655
    target 1656
  ]
  edge [
    source 1655
    target 1700
  ]
  edge [
    source 1655
    target 1701
  ]
  edge [
    source 1656
    target 1657
  ]
  edge [
    source 1656
    target 1701
  ]
  edge [
    source 1656
    target 1702
  ]
  edge [
    source 1657
    target 1658
  ]
  edge [
    source 1657
    target 1702
  ]
  edge [
    source 1657
    target 1703
  ]
  edge [
    source 1658
    target 1659
  ]
  edge [
    source 1658
    target 1703
  ]
  edge [
    source 1658
    target 1704
  ]
  edge [
    source 1659
    target 1660
  ]
  edge [
    source 1659
    target 1704
  ]
  edge [
    source 1659
    target 1705
  ]
  edge [
    source 1660
    target 1661
  ]
  edge [
    source 1660
    target 1705
  ]
  edge [
    source 1660
    target 1706
  ]
  edge [
    source 1661
    target 1662
  ]
  edge [
    source 1661
    target 1706
  ]
  edge [
    source 1661
    target 1707
  ]
  edge [
    source 1662
    target 1663
  ]
  edge [
    source 1662
    target 1707
  ]
  edge [
    source 1662
    target 1708
  ]
  edge [
    source 1663
    target 1664
  ]
  edge [
    source 1663
    target 1708
  ]
  edge [
    source 1663
    target 1709
  ]
  edge [
    source 1664
    target 1709
  ]
  edge [
    source 1665
    target 1666
  ]
  edge [
    source 1665
    target 1710
  ]
  edge [
    source 1665
    target 1711
  ]
  edge [
    source 1666
    target 1667
  ]
  edge [
    source 1666
    target 1711
  ]
  edge [
    source 1666
    target 1712
  ]
  edge [
    source 1667
    target 1668
  ]
  edge [
    source 1667
    target 1712
  ]
  edge [
    source 1667
    target 1713
  ]
  edge [
    source 1668
    target 1669
  ]
  edge [
    source 1668
    target 1713
  ]
  edge [
    source 1668
    target 1714
  ]
  edge [
    source 1669
    target 1670
  ]
  edge [
    source 1669
    target 1714
  ]
  edge [
    source 1669
    target 1715
  ]
  edge [
    source 1670
    target 1671
  ]
  edge [
    source 1670
    target 1715
  ]
  edge [
    source 1670
    target 1716
  ]
  edge [
    source 1671
    target 1672
  ]
  edge [
    source 1671
    target 1716
  ]
  edge [
    source 1671
    target 1717
  ]
  edge [
    source 1672
    target 1673
  ]
  edge [
    source 1672
    target 1717
  ]
  edge [
    source 1672
    target 1718
  ]
  edge [
    source 1673
    target 1674
  ]
  edge [
    source 1673
    target 1718
  ]
  edge [
    source 1673
    target 1719
  ]
  edge [
    source 1674
    target 1675
  ]
  edge [
    source 1674
    target 1719
  ]
  edge [
    source 1674
    target 1720
  ]
  edge [
    source 1675
    target 1676
  ]
  edge [
    source 1675
    target 1720
  ]
  edge [
    source 1675
    target 1721
  ]
  edge [
    source 1676
    target 1677
  ]
  edge [
    source 1676
    target 1721
  ]
  edge [
    source 1676
    target 1722
  ]
  edge [
    source 1677
    target 1678
  ]
  edge [
    source 1677
    target 1722
  ]
  edge [
    source 1677
    target 1723
  ]
  edge [
    source 1678
    target 1679
  ]
  edge [
    source 1678
    target 1723
  ]
  edge [
    source 1678
    target 1724
  ]
  edge [
    source 1679
    target 1680
  ]
  edge [
    source 1679
    target 1724
  ]
  edge [
    source 1679
    target 1725
  ]
  edge [
    source 1680
    target 1681
  ]
  edge [
    source 1680
    target 1725
  ]
  edge [
    source 1680
    target 1726
  ]
  edge [
    source 1681
    target 1682
  ]
  edge [
    source 1681
    target 1726
  ]
  edge [
    source 1681
    target 1727
  ]
  edge [
    source 1682
    target 1683
  ]
  edge [
    source 1682
    target 1727
  ]
  edge [
    source 1682
    target 1728
  ]
  edge [
    source 1683
    target 1684
  ]
  edge [
    source 1683
    target 1728
  ]
  edge [
    source 1683
    target 1729
  ]
  edge [
    source 1684
    target 1685
  ]
  edge [
    source 1684
    target 1729
  ]
  edge [
    source 1684
    target 1730
  ]
  edge [
    source 1685
    target 1686
  ]
  edge [
    source 1685
    target 1730
  ]
  edge [
    source 1685
    target 1731
  ]
  edge [
    source 1686
    target 1687
  ]
  edge [
    source 1686
    target 1731
  ]
  edge [
    source 1686
    target 1732
  ]
  edge [
    source 1687
    target 1688
  ]
  edge [
    source 1687
    target 1732
  ]
  edge [
    source 1687
    target 1733
  ]
  edge [
    source 1688
    target 1689
  ]
  edge [
    source 1688
    target 1733
  ]
  edge [
    source 1688
    target 1734
  ]
  edge [
    source 1689
    target 1690
  ]
  edge [
    source 1689
    target 1734
  ]
  edge [
    source 1689
    target 1735
  ]
  edge [
    source 1690
    target 1691
  ]
  edge [
    source 1690
    target 1735
  ]
  edge [
    source 1690
    target 1736
  ]
  edge [
    source 1691
    target 1692
  ]
  edge [
    source 1691
    target 1736
  ]
  edge [
    source 1691
    target 1737
  ]
  edge [
    source 1692
    target 1693
  ]
  edge [
    source 1692
    target 1737
  ]
  edge [
    source 1692
    target 1738
  ]
  edge [
    source 1693
    target 1694
  ]
  edge [
    source 1693
    target 1738
  ]
  edge [
    source 1693
    target 1739
  ]
  edge [
    source 1694
    target 1695
  ]
  edge [
    source 1694
    target 1739
  ]
  edge [
    source 1694
    target 1740
  ]
  edge [
    source 1695
    target 1696
  ]
  edge [
    source 1695
    target 1740
  ]
  edge [
    source 1695
    target 1741
  ]
  edge [
    source 1696
    target 1697
  ]
  edge [
    source 1696
    target 1741
  ]
  edge [
    source 1696
    target 1742
  ]
  edge [
    source 1697
    target 1698
  ]
  edge [
    source 1697
    target 1742
  ]
  edge [
    source 1697
    target 1743
  ]
  edge [
    source 1698
    target 1699
  ]
  edge [
    source 1698
    target 1743
  ]
  edge [
    source 1698
    target 1744
  ]
  edge [
    source 1699
    target 1700
  ]
  edge [
    source 1699
    target 1744
  ]
  edge [
    source 1699
    target 1745
  ]
  edge [
    source 1700
    target 1701
  ]
  edge [
    source 1700
    target 1745
  ]
  edge [
    source 1700
    target 1746
  ]
  edge [
    source 1701
    target 1702
  ]
  edge [
    source 1701
    target 1746
  ]
  edge [
    source 1701
    target 1747
  ]
  edge [
    source 1702
    target 1703
  ]
  edge [
    source 1702
    target 1747
  ]
  edge [
    source 1702
    target 1748
  ]
  edge [
    source 1703
    target 1704
  ]
  edge [
    source 1703
    target 1748
  ]
  edge [
    source 1703
    target 1749
  ]
  edge [
    source 1704
    target 1705
  ]
  edge [
    source 1704
    target 1749
  ]
  edge [
    source 1704
    target 1750
  ]
  edge [
    source 1705
    target 1706
  ]
  edge [
    source 1705
    target 1750
  ]
  edge [
    source 1705
    target 1751
  ]
  edge [
    source 1706
    target 1707
  ]
  edge [
    source 1706
    target 1751
  ]
  edge [
    source 1706
    target 1752
  ]
  edge [
    source 1707
    target 1708
  ]
  edge [
    source 1707
    target 1752
  ]
  edge [
    source 1707
    target 1753
  ]
  edge [
    source 1708
    target 1709
  ]
  edge [
    source 1708
    target 1753
  ]
  edge [
    source 1708
    target 1754
  ]
  edge [
    source 1709
    target 1754
  ]
  edge [
    source 1710
    target 1711
  ]
  edge [
    source 1710
    target 1755
  ]
  edge [
    source 1710
    target 1756
  ]
  edge [
    source 1711
    target 1712
  ]
  edge [
    source 1711
    target 1756
  ]
  edge [
    source 1711
    target 1757
  ]
  edge [
    source 1712
    target 1713
  ]
  edge [
    source 1712
    target 1757
  ]
  edge [
    source 1712
    target 1758
  ]
  edge [
    source 1713
    target 1714
  ]
  edge [
    source 1713
    target 1758
  ]
  edge [
    source 1713
    target 1759
  ]
  edge [
    source 1714
    target 1715
  ]
  edge [
    source 1714
    target 1759
  ]
  edge [
    source 1714
    target 1760
  ]
  edge [
    source 1715
    target 1716
  ]
  edge [
    source 1715
    target 1760
  ]
  edge [
    source 1715
    target 1761
  ]
  edge [
    source 1716
    target 1717
  ]
  edge [
    source 1716
    target 1761
  ]
  edge [
    source 1716
    target 1762
  ]
  edge [
    source 1717
    target 1718
  ]
  edge [
    source 1717
    target 1762
  ]
  edge [
    source 1717
    target 1763
  ]
  edge [
    source 1718
    target 1719
  ]
  edge [
    source 1718
    target 1763
  ]
  edge [
    source 1718
    target 1764
  ]
  edge [
    source 1719
    target 1720
  ]
  edge [
    source 1719
    target 1764
  ]
  edge [
    source 1719
    target 1765
  ]
  edge [
    source 1720
    target 1721
  ]
  edge [
    source 1720
    target 1765
  ]
  edge [
    source 1720
    target 1766
  ]
  edge [
    source 1721
    target 1722
  ]
  edge [
    source 1721
    target 1766
  ]
  edge [
    source 1721
    target 1767
  ]
  edge [
    source 1722
    target 1723
  ]
  edge [
    source 1722
    target 1767
  ]
  edge [
    source 1722
    target 1768
  ]
  edge [
    source 1723
    target 1724
  ]
  edge [
    source 1723
    target 1768
  ]
  edge [
    source 1723
    target 1769
  ]
  edge [
    source 1724
    target 1725
  ]
  edge [
    source 1724
    target 1769
  ]
  edge [
    source 1724
    target 1770
  ]
  edge [
    source 1725
    target 1726
  ]
  edge [
    source 1725
    target 1770
  ]
  edge [
    source 1725
    target 1771
  ]
  edge [
    source 1726
    target 1727
  ]
  edge [
    source 1726
    target 1771
  ]
  edge [
    source 1726
    target 1772
  ]
  edge [
    source 1727
    target 1728
  ]
  edge [
    source 1727
    target 1772
  ]
  edge [
    source 1727
    target 1773
  ]
  edge [
    source 1728
    target 1729
  ]
  edge [
    source 1728
    target 1773
  ]
  edge [
    source 1728
    target 1774
  ]
  edge [
    source 1729
    target 1730
  ]
  edge [
    source 1729
    target 1774
  ]
  edge [
    source 1729
    target 1775
  ]
  edge [
    source 1730
    target 1731
  ]
  edge [
    source 1730
    target 1775
  ]
  edge [
    source 1730
    target 1776
  ]
  edge [
    source 1731
    target 1732
  ]
  edge [
    source 1731
    target 1776
  ]
  edge [
    source 1731
    target 1777
  ]
  edge [
    source 1732
    target 1733
  ]
  edge [
    source 1732
    target 1777
  ]
  edge [
    source 1732
    target 1778
  ]
  edge [
    source 1733
    target 1734
  ]
  edge [
    source 1733
    target 1778
  ]
  edge [
    source 1733
    target 1779
  ]
  edge [
    source 1734
    target 1735
  ]
  edge [
    source 1734
    target 1779
  ]
  edge [
    source 1734
    target 1780
  ]
  edge [
    source 1735
    target 1736
  ]
  edge [
    source 1735
    target 1780
  ]
  edge [
    source 1735
    target 1781
  ]
  edge [
    source 1736
    target 1737
  ]
  edge [
    source 1736
    target 1781
  ]
  edge [
    source 1736
    target 1782
  ]
  edge [
    source 1737
    target 1738
  ]
  edge [
    source 1737
    target 1782
  ]
  edge [
    source 1737
    target 1783
  ]
  edge [
    source 1738
    target 1739
  ]
  edge [
    source 1738
    target 1783
  ]
  edge [
    source 1738
    target 1784
  ]
  edge [
    source 1739
    target 1740
  ]
  edge [
    source 1739
    target 1784
  ]
  edge [
    source 1739
    target 1785
  ]
  edge [
    source 1740
    target 1741
  ]
  edge [
    source 1740
    target 1785
  ]
  edge [
    source 1740
    target 1786
  ]
  edge [
    source 1741
    target 1742
  ]
  edge [
    source 1741
    target 1786
  ]
  edge [
    source 1741
    target 1787
  ]
  edge [
    source 1742
    target 1743
  ]
  edge [
    source 1742
    target 1787
  ]
  edge [
    source 1742
    target 1788
  ]
  edge [
    source 1743
    target 1744
  ]
  edge [
    source 1743
    target 1788
  ]
  edge [
    source 1743
    target 1789
  ]
  edge [
    source 1744
    target 1745
  ]
  edge [
    source 1744
    target 1789
  ]
  edge [
    source 1744
    target 1790
  ]
  edge [
    source 1745
    target 1746
  ]
  edge [
    source 1745
    target 1790
  ]
  edge [
    source 1745
    target 1791
  ]
  edge [
    source 1746
    target 1747
  ]
  edge [
    source 1746
    target 1791
  ]
  edge [
    source 1746
    target 1792
  ]
  edge [
    source 1747
    target 1748
  ]
  edge [
    source 1747
    target 1792
  ]
  edge [
    source 1747
    target 1793
  ]
  edge [
    source 1748
    target 1749
  ]
  edge [
    source 1748
    target 1793
  ]
  edge [
    source 1748
    target 1794
  ]
  edge [
    source 1749
    target 1750
  ]
  edge [
    source 1749
    target 1794
  ]
  edge [
    source 1749
    target 1795
  ]
  edge [
    source 1750
    target 1751
  ]
  edge [
    source 1750
    target 1795
  ]
  edge [
    source 1750
    target 1796
  ]
  edge [
    source 1751
    target 1752
  ]
  edge [
    source 1751
    target 1796
  ]
  edge [
    source 1751
    target 1797
  ]
  edge [
    source 1752
    target 1753
  ]
  edge [
    source 1752
    target 1797
  ]
  edge [
    source 1752
    target 1798
  ]
  edge [
    source 1753
    target 1754
  ]
  edge [
    source 1753
    target 1798
  ]
  edge [
    source 1753
    target 1799
  ]
  edge [
    source 1754
    target 1799
  ]
  edge [
    source 1755
    target 1756
  ]
  edge [
    source 1755
    target 1800
  ]
  edge [
    source 1755
    target 1801
  ]
  edge [
    source 1756
    target 1757
  ]
  edge [
    source 1756
    target 1801
  ]
  edge [
    source 1756
    target 1802
  ]
  edge [
    source 1757
    target 1758
  ]
  edge [
    source 1757
    target 1802
  ]
  edge [
    source 1757
    target 1803
  ]
  edge [
    source 1758
    target 1759
  ]
  edge [
    source 1758
    target 1803
  ]
  edge [
    source 1758
    target 1804
  ]
  edge [
    source 1759
    target 1760
  ]
  edge [
    source 1759
    target 1804
  ]
  edge [
    source 1759
    target 1805
  ]
  edge [
    source 1760
    target 1761
  ]
  edge [
    source 1760
    target 1805
  ]
  edge [
    source 1760
    target 1806
  ]
  edge [
    source 1761
    target 1762
  ]
  edge [
    source 1761
    target 1806
  ]
  edge [
    source 1761
    target 1807
  ]
  edge [
    source 1762
    target 1763
  ]
  edge [
    source 1762
    target 1807
  ]
  edge [
    source 1762
    target 1808
  ]
  edge [
    source 1763
    target 1764
  ]
  edge [
    source 1763
    target 1808
  ]
  edge [
    source 1763
    target 1809
  ]
  edge [
    source 1764
    target 1765
  ]
  edge [
    source 1764
    target 1809
  ]
  edge [
    source 1764
    target 1810
  ]
  edge [
    source 1765
    target 1766
  ]
  edge [
    source 1765
    target 1810
  ]
  edge [
    source 1765
    target 1811
  ]
  edge [
    source 1766
    target 1767
  ]
  edge [
    source 1766
    target 1811
  ]
  edge [
    source 1766
    target 1812
  ]
  edge [
    source 1767
    target 1768
  ]
  edge [
    source 1767
    target 1812
  ]
  edge [
    source 1767
    target 1813
  ]
  edge [
    source 1768
    target 1769
  ]
  edge [
    source 1768
    target 1813
  ]
  edge [
    source 1768
    target 1814
  ]
  edge [
    source 1769
    target 1770
  ]
  edge [
    source 1769
    target 1814
  ]
  edge [
    source 1769
    target 1815
  ]
  edge [
    source 1770
    target 1771
  ]
  edge [
    source 1770
    target 1815
  ]
  edge [
    source 1770
    target 1816
  ]
  edge [
    source 1771
    target 1772
  ]
  edge [
    source 1771
    target 1816
  ]
  edge [
    source 1771
    target 1817
  ]
  edge [
    source 1772
    target 1773
  ]
  edge [
    source 1772
    target 1817
  ]
  edge [
    source 1772
    target 1818
  ]
  edge [
    source 1773
    target 1774
  ]
  edge [
    source 1773
    target 1818
  ]
  edge [
    source 1773
    target 1819
  ]
  edge [
    source 1774
    target 1775
  ]
  edge [
    source 1774
    target 1819
  ]
  edge [
    source 1774
    target 1820
  ]
  edge [
    source 1775
    target 1776
  ]
  edge [
    source 1775
    target 1820
  ]
  edge [
    source 1775
    target 1821
  ]
  edge [
    source 1776
    target 1777
  ]
  edge [
    source 1776
    target 1821
  ]
  edge [
    source 1776
    target 1822
  ]
  edge [
    source 1777
    target 1778
  ]
  edge [
    source 1777
    target 1822
  ]
  edge [
    source 1777
    target 1823
  ]
  edge [
    source 1778
    target 1779
  ]
  edge [
    source 1778
    target 1823
  ]
  edge [
    source 1778
    target 1824
  ]
  edge [
    source 1779
    target 1780
  ]
  edge [
    source 1779
    target 1824
  ]
  edge [
    source 1779
    target 1825
  ]
  edge [
    source 1780
    target 1781
  ]
  edge [
    source 1780
    target 1825
  ]
  edge [
    source 1780
    target 1826
  ]
  edge [
    source 1781
    target 1782
  ]
  edge [
    source 1781
    target 1826
  ]
  edge [
    source 1781
    target 1827
  ]
  edge [
    source 1782
    target 1783
  ]
  edge [
    source 1782
    target 1827
  ]
  edge [
    source 1782
    target 1828
  ]
  edge [
    source 1783
    target 1784
  ]
  edge [
    source 1783
    target 1828
  ]
  edge [
    source 1783
    target 1829
  ]
  edge [
    source 1784
    target 1785
  ]
  edge [
    source 1784
    target 1829
  ]
  edge [
    source 1784
    target 1830
  ]
  edge [
    source 1785
    target 1786
  ]
  edge [
    source 1785
    target 1830
  ]
  edge [
    source 1785
    target 1831
  ]
  edge [
    source 1786
    target 1787
  ]
  edge [
    source 1786
    target 1831
  ]
  edge [
    source 1786
    target 1832
  ]
  edge [
    source 1787
    target 1788
  ]
  edge [
    source 1787
    target 1832
  ]
  edge [
    source 1787
    target 1833
  ]
  edge [
    source 1788
    target 1789
  ]
  edge [
    source 1788
    target 1833
  ]
  edge [
    source 1788
    target 1834
  ]
  edge [
    source 1789
    target 1790
  ]
  edge [
    source 1789
    target 1834
  ]
  edge [
    source 1789
    target 1835
  ]
  edge [
    source 1790
    target 1791
  ]
  edge [
    source 1790
    target 1835
  ]
  edge [
    source 1790
    target 1836
  ]
  edge [
    source 1791
    target 1792
  ]
  edge [
    source 1791
    target 1836
  ]
  edge [
    source 1791
    target 1837
  ]
  edge [
    source 1792
    target 1793
  ]
  edge [
    source 1792
    target 1837
  ]
  edge [
    source 1792
    target 1838
  ]
  edge [
    source 1793
    target 1794
  ]
  edge [
    source 1793
    target 1838
  ]
  edge [
    source 1793
    target 1839
  ]
  edge [
    source 1794
    target 1795
  ]
  edge [
    source 1794
    target 1839
  ]
  edge [
    source 1794
    target 1840
  ]
  edge [
    source 1795
    target 1796
  ]
  edge [
    source 1795
    target 1840
  ]
  edge [
    source 1795
    target 1841
  ]
  edge [
    source 1796
    target 1797
  ]
  edge [
    source 1796
    target 1841
  ]
  edge [
    source 1796
    target 1842
  ]
  edge [
    source 1797
    target 1798
  ]
  edge [
    source 1797
    target 1842
  ]
  edge [
    source 1797
    target 1843
  ]
  edge [
    source 1798
    target 1799
  ]
  edge [
    source 1798
    target 1843
  ]
  edge [
    source 1798
    target 1844
  ]
  edge [
    source 1799
    target 1844
  ]
  edge [
    source 1800
    target 1801
  ]
  edge [
    source 1800
    target 1845
  ]
  edge [
    source 1800
    target 1846
  ]
  edge [
    source 1801
    target 1802
  ]
  edge [
    source 1801
    target 1846
  ]
  edge [
    source 1801
    target 1847
  ]
  edge [
    source 1802
    target 1803
  ]
  edge [
    source 1802
    target 1847
  ]
  edge [
    source 1802
    target 1848
  ]
  edge [
    source 1803
    target 1804
  ]
  edge [
    source 1803
    target 1848
  ]
  edge [
    source 1803
    target 1849
  ]
  edge [
    source 1804
    target 1805
  ]
  edge [
    source 1804
    target 1849
  ]
  edge [
    source 1804
    target 1850
  ]
  edge [
    source 1805
    target 1806
  ]
  edge [
    source 1805
    target 1850
  ]
  edge [
    source 1805
    target 1851
  ]
  edge [
    source 1806
    target 1807
  ]
  edge [
    source 1806
    target 1851
  ]
  edge [
    source 1806
    target 1852
  ]
  edge [
    source 1807
    target 1808
  ]
  edge [
    source 1807
    target 1852
  ]
  edge [
    source 1807
    target 1853
  ]
  edge [
    source 1808
    target 1809
  ]
  edge [
    source 1808
    target 1853
  ]
  edge [
    source 1808
    target 1854
  ]
  edge [
    source 1809
    target 1810
  ]
  edge [
    source 1809
    target 1854
  ]
  edge [
    source 1809
    target 1855
  ]
  edge [
    source 1810
    target 1811
  ]
  edge [
    source 1810
    target 1855
  ]
  edge [
    source 1810
    target 1856
  ]
  edge [
    source 1811
    target 1812
  ]
  edge [
    source 1811
    target 1856
  ]
  edge [
    source 1811
    target 1857
  ]
  edge [
    source 1812
    target 1813
  ]
  edge [
    source 1812
    target 1857
  ]
  edge [
    source 1812
    target 1858
  ]
  edge [
    source 1813
    target 1814
  ]
  edge [
    source 1813
    target 1858
  ]
  edge [
    source 1813
    target 1859
  ]
  edge [
    source 1814
    target 1815
  ]
  edge [
    source 1814
    target 1859
  ]
  edge [
    source 1814
    target 1860
  ]
  edge [
    source 1815
    target 1816
  ]
  edge [
    source 1815
    target 1860
  ]
  edge [
    source 1815
    target 1861
  ]
  edge [
    source 1816
    target 1817
  ]
  edge [
    source 1816
    target 1861
  ]
  edge [
    source 1816
    target 1862
  ]
  edge [
    source 1817
    target 1818
  ]
  edge [
    source 1817
    target 1862
  ]
  edge [
    source 1817
    target 1863
  ]
  edge [
    source 1818
    target 1819
  ]
  edge [
    source 1818
    target 1863
  ]
  edge [
    source 1818
    target 1864
  ]
  edge [
    source 1819
    target 1820
  ]
  edge [
    source 1819
    target 1864
  ]
  edge [
    source 1819
    target 1865
  ]
  edge [
    source 1820
    target 1821
  ]
  edge [
    source 1820
    target 1865
  ]
  edge [
    source 1820
    target 1866
  ]
  edge [
    source 1821
    target 1822
  ]
  edge [
    source 1821
    target 1866
  ]
  edge [
    source 1821
    target 1867
  ]
  edge [
    source 1822
    target 1823
  ]
  edge [
    source 1822
    target 1867
  ]
  edge [
    source 1822
    target 1868
  ]
  edge [
    source 1823
    target 1824
  ]
  edge [
    source 1823
    target 1868
  ]
  edge [
    source 1823
    target 1869
  ]
  edge [
    source 1824
    target 1825
  ]
  edge [
    source 1824
    target 1869
  ]
  edge [
    source 1824
    target 1870
  ]
  edge [
    source 1825
    target 1826
  ]
  edge [
    source 1825
    target 1870
  ]
  edge [
    source 1825
    target 1871
  ]
  edge [
    source 1826
    target 1827
  ]
  edge [
    source 1826
    target 1871
  ]
  edge [
    source 1826
    target 1872
  ]
  edge [
    source 1827
    target 1828
  ]
  edge [
    source 1827
    target 1872
  ]
  edge [
    source 1827
    target 1873
  ]
  edge [
    source 1828
    target 1829
  ]
  edge [
    source 1828
    target 1873
  ]
  edge [
    source 1828
    target 1874
  ]
  edge [
    source 1829
    target 1830
  ]
  edge [
    source 1829
    target 1874
  ]
  edge [
    source 1829
    target 1875
  ]
  edge [
    source 1830
    target 1831
  ]
  edge [
    source 1830
    target 1875
  ]
  edge [
    source 1830
    target 1876
  ]
  edge [
    source 1831
    target 1832
  ]
  edge [
    source 1831
    target 1876
  ]
  edge [
    source 1831
    target 1877
  ]
  edge [
    source 1832
    target 1833
  ]
  edge [
    source 1832
    target 1877
  ]
  edge [
    source 1832
    target 1878
  ]
  edge [
    source 1833
    target 1834
  ]
  edge [
    source 1833
    target 1878
  ]
  edge [
    source 1833
    target 1879
  ]
  edge [
    source 1834
    target 1835
  ]
  edge [
    source 1834
    target 1879
  ]
  edge [
    source 1834
    target 1880
  ]
  edge [
    source 1835
    target 1836
  ]
  edge [
    source 1835
    target 1880
  ]
  edge [
    source 1835
    target 1881
  ]
  edge [
    source 1836
    target 1837
  ]
  edge [
    source 1836
    target 1881
  ]
  edge [
    source 1836
    target 1882
  ]
  edge [
    source 1837
    target 1838
  ]
  edge [
    source 1837
    target 1882
  ]
  edge [
    source 1837
    target 1883
  ]
  edge [
    source 1838
    target 1839
  ]
  edge [
    source 1838
    target 1883
  ]
  edge [
    source 1838
    target 1884
  ]
  edge [
    source 1839
    target 1840
  ]
  edge [
    source 1839
    target 1884
  ]
  edge [
    source 1839
    target 1885
  ]
  edge [
    source 1840
    target 1841
  ]
  edge [
    source 1840
    target 1885
  ]
  edge [
    source 1840
    target 1886
  ]
  edge [
    source 1841
    target 1842
  ]
  edge [
    source 1841
    target 1886
  ]
  edge [
    source 1841
    target 1887
  ]
  edge [
    source 1842
    target 1843
  ]
  edge [
    source 1842
    target 1887
  ]
  edge [
    source 1842
    target 1888
  ]
  edge [
    source 1843
    target 1844
  ]
  edge [
    source 1843
    target 1888
  ]
  edge [
    source 1843
    target 1889
  ]
  edge [
    source 1844
    target 1889
  ]
  edge [
    source 1845
    target 1846
  ]
  edge [
    source 1845
    target 1890
  ]
  edge [
    source 1845
    target 1891
  ]
  edge [
    source 1846
    target 1847
  ]
  edge [
    source 1846
    target 1891
  ]
  edge [
    source 1846
    target 1892
  ]
  edge [
    source 1847
    target 1848
  ]
  edge [
    source 1847
    target 1892
  ]
  edge [
    source 1847
    target 1893
  ]
  edge [
    source 1848
    target 1849
  ]
  edge [
    source 1848
    target 1893
  ]
  edge [
    source 1848
    target 1894
  ]
  edge [
    source 1849
    target 1850
  ]
  edge [
    source 1849
    target 1894
  ]
  edge [
    source 1849
    target 1895
  ]
  edge [
    source 1850
    target 1851
  ]
  edge [
    source 1850
    target 1895
  ]
  edge [
    source 1850
    target 1896
  ]
  edge [
    source 1851
    target 1852
  ]
  edge [
    source 1851
    target 1896
  ]
  edge [
    source 1851
    target 1897
  ]
  edge [
    source 1852
    target 1853
  ]
  edge [
    source 1852
    target 1897
  ]
  edge [
    source 1852
    target 1898
  ]
  edge [
    source 1853
    target 1854
  ]
  edge [
    source 1853
    target 1898
  ]
  edge [
    source 1853
    target 1899
  ]
  edge [
    source 1854
    target 1855
  ]
  edge [
    source 1854
    target 1899
  ]
  edge [
    source 1854
    target 1900
  ]
  edge [
    source 1855
    target 1856
  ]
  edge [
    source 1855
    target 1900
  ]
  edge [
    source 1855
    target 1901
  ]
  edge [
    source 1856
    target 1857
  ]
  edge [
    source 1856
    target 1901
  ]
  edge [
    source 1856
    target 1902
  ]
  edge [
    source 1857
    target 1858
  ]
  edge [
    source 1857
    target 1902
  ]
  edge [
    source 1857
    target 1903
  ]
  edge [
    source 1858
    target 1859
  ]
  edge [
    source 1858
    target 1903
  ]
  edge [
    source 1858
    target 1904
  ]
  edge [
    source 1859
    target 1860
  ]
  edge [
    source 1859
    target 1904
  ]
  edge [
    source 1859
    target 1905
  ]
  edge [
    source 1860
    target 1861
  ]
  edge [
    source 1860
    target 1905
  ]
  edge [
    source 1860
    target 1906
  ]
  edge [
    source 1861
    target 1862
  ]
  edge [
    source 1861
    target 1906
  ]
  edge [
    source 1861
    target 1907
  ]
  edge [
    source 1862
    target 1863
  ]
  edge [
    source 1862
    target 1907
  ]
  edge [
    source 1862
    target 1908
  ]
  edge [
    source 1863
    target 1864
  ]
  edge [
    source 1863
    target 1908
  ]
  edge [
    source 1863
    target 1909
  ]
  edge [
    source 1864
    target 1865
  ]
  edge [
    source 1864
    target 1909
  ]
  edge [
    source 1864
    target 1910
  ]
  edge [
    source 1865
    target 1866
  ]
  edge [
    source 1865
    target 1910
  ]
  edge [
    source 1865
    target 1911
  ]
  edge [
    source 1866
    target 1867
  ]
  edge [
    source 1866
    target 1911
  ]
  edge [
    source 1866
    target 1912
  ]
  edge [
    source 1867
    target 1868
  ]
  edge [
    source 1867
    target 1912
  ]
  edge [
    source 1867
    target 1913
  ]
  edge [
    source 1868
    target 1869
  ]
  edge [
    source 1868
    target 1913
  ]
  edge [
    source 1868
    target 1914
  ]
  edge [
    source 1869
    target 1870
  ]
  edge [
    source 1869
    target 1914
  ]
  edge [
    source 1869
    target 1915
  ]
  edge [
    source 1870
    target 1871
  ]
  edge [
    source 1870
    target 1915
  ]
  edge [
    source 1870
    target 1916
  ]
  edge [
    source 1871
    target 1872
  ]
  edge [
    source 1871
    target 1916
  ]
  edge [
    source 1871
    target 1917
  ]
  edge [
    source 1872
    target 1873
  ]
  edge [
    source 1872
    target 1917
  ]
  edge [
    source 1872
    target 1918
  ]
  edge [
    source 1873
    target 1874
  ]
  edge [
    source 1873
    target 1918
  ]
  edge [
    source 1873
    target 1919
  ]
  edge [
    source 1874
    target 1875
  ]
  edge [
    source 1874
    target 1919
  ]
  edge [
    source 1874
    target 1920
  ]
  edge [
    source 1875
    target 1876
  ]
  edge [
    source 1875
    target 1920
  ]
  edge [
    source 1875
    target 1921
  ]
  edge [
    source 1876
    target 1877
  ]
  edge [
    source 1876
    target 1921
  ]
  edge [
    source 1876
    target 1922
  ]
  edge [
    source 1877
    target 1878
  ]
  edge [
    source 1877
    target 1922
  ]
  edge [
    source 1877
    target 1923
  ]
  edge [
    source 1878
    target 1879
  ]
  edge [
    source 1878
    target 1923
  ]
  edge [
    source 1878
    target 1924
  ]
  edge [
    source 1879
    target 1880
  ]
  edge [
    source 1879
    target 1924
  ]
  edge [
    source 1879
    target 1925
  ]
  edge [
    source 1880
    target 1881
  ]
  edge [
    source 1880
    target 1925
  ]
  edge [
    source 1880
    target 1926
  ]
  edge [
    source 1881
    target 1882
  ]
  edge [
    source 1881
    target 1926
  ]
  edge [
    source 1881
    target 1927
  ]
  edge [
    source 1882
    target 1883
  ]
  edge [
    source 1882
    target 1927
  ]
  edge [
    source 1882
    target 1928
  ]
  edge [
    source 1883
    target 1884
  ]
  edge [
    source 1883
    target 1928
  ]
  edge [
    source 1883
    target 1929
  ]
  edge [
    source 1884
    target 1885
  ]
  edge [
    source 1884
    target 1929
  ]
  edge [
    source 1884
    target 1930
  ]
  edge [
    source 1885
    target 1886
  ]
  edge [
    source 1885
    target 1930
  ]
  edge [
    source 1885
    target 1931
  ]
  edge [
    source 1886
    target 1887
  ]
  edge [
    source 1886
    target 1931
  ]
  edge [
    source 1886
    target 1932
  ]
  edge [
    source 1887
    target 1888
  ]
  edge [
    source 1887
    target 1932
  ]
  edge [
    source 1887
    target 1933
  ]
  edge [
    source 1888
    target 1889
  ]
  edge [
    source 1888
    target 1933
  ]
  edge [
    source 1888
    target 1934
  ]
  edge [
    source 1889
    target 1934
  ]
  edge [
    source 1890
    target 1891
  ]
  edge [
    source 1890
    target 1935
  ]
  edge [
    source 1890
    target 1936
  ]
  edge [
    source 1891
    target 1892
  ]
  edge [
    source 1891
    target 1936
  ]
  edge [
    source 1891
    target 1937
  ]
  edge [
    source 1892
    target 1893
  ]
  edge [
    source 1892
    target 1937
  ]
  edge [
    source 1892
    target 1938
  ]
  edge [
    source 1893
    target 1894
  ]
  edge [
    source 1893
    target 1938
  ]
  edge [
    source 1893
    target 1939
  ]
  edge [
    source 1894
    target 1895
  ]
  edge [
    source 1894
    target 1939
  ]
  edge [
    source 1894
    target 1940
  ]
  edge [
    source 1895
    target 1896
  ]
  edge [
    source 1895
    target 1940
  ]
  edge [
    source 1895
    target 1941
  ]
  edge [
    source 1896
    target 1897
  ]
  edge [
    source 1896
    target 1941
  ]
  edge [
    source 1896
    target 1942
  ]
  edge [
    source 1897
    target 1898
  ]
  edge [
    source 1897
    target 1942
  ]
  edge [
    source 1897
    target 1943
  ]
  edge [
    source 1898
    target 1899
  ]
  edge [
    source 1898
    target 1943
  ]
  edge [
    source 1898
    target 1944
  ]
  edge [
    source 1899
    target 1900
  ]
  edge [
    source 1899
    target 1944
  ]
  edge [
    source 1899
    target 1945
  ]
  edge [
    source 1900
    target 1901
  ]
  edge [
    source 1900
    target 1945
  ]
  edge [
    source 1900
    target 1946
  ]
  edge [
    source 1901
    target 1902
  ]
  edge [
    source 1901
    target 1946
  ]
  edge [
    source 1901
    target 1947
  ]
  edge [
    source 1902
    target 1903
  ]
  edge [
    source 1902
    target 1947
  ]
  edge [
    source 1902
    target 1948
  ]
  edge [
    source 1903
    target 1904
  ]
  edge [
    source 1903
    target 1948
  ]
  edge [
    source 1903
    target 1949
  ]
  edge [
    source 1904
    target 1905
  ]
  edge [
    source 1904
    target 1949
  ]
  edge [
    source 1904
    target 1950
  ]
  edge [
    source 1905
    target 1906
  ]
  edge [
    source 1905
    target 1950
  ]
  edge [
    source 1905
    target 1951
  ]
  edge [
    source 1906
    target 1907
  ]
  edge [
    source 1906
    target 1951
  ]
  edge [
    source 1906
    target 1952
  ]
  edge [
    source 1907
    target 1908
  ]
  edge [
    source 1907
    target 1952
  ]
  edge [
    source 1907
    target 1953
  ]
  edge [
    source 1908
    target 1909
  ]
  edge [
    source 1908
    target 1953
  ]
  edge [
    source 1908
    target 1954
  ]
  edge [
    source 1909
    target 1910
  ]
  edge [
    source 1909
    target 1954
  ]
  edge [
    source 1909
    target 1955
  ]
  edge [
    source 1910
    target 1911
  ]
  edge [
    source 1910
    target 1955
  ]
  edge [
    source 1910
    target 1956
  ]
  edge [
    source 1911
    target 1912
  ]
  edge [
    source 1911
    target 1956
  ]
  edge [
    source 1911
    target 1957
  ]
  edge [
    source 1912
    target 1913
  ]
  edge [
    source 1912
    target 1957
  ]
  edge [
    source 1912
    target 1958
  ]
  edge [
    source 1913
    target 1914
  ]
  edge [
    source 1913
    target 1958
  ]
  edge [
    source 1913
    target 1959
  ]
  edge [
    source 1914
    target 1915
  ]
  edge [
    source 1914
    target 1959
  ]
  edge [
    source 1914
    target 1960
  ]
  edge [
    source 1915
    target 1916
  ]
  edge [
    source 1915
    target 1960
  ]
  edge [
    source 1915
    target 1961
  ]
  edge [
    source 1916
    target 1917
  ]
  edge [
    source 1916
    target 1961
  ]
  edge [
    source 1916
    target 1962
  ]
  edge [
    source 1917
    target 1918
  ]
  edge [
    source 1917
    target 1962
  ]
  edge [
    source 1917
    target 1963
  ]
  edge [
    source 1918
    target 1919
  ]
  edge [
    source 1918
    target 1963
  ]
  edge [
    source 1918
    target 1964
  ]
  edge [
    source 1919
    target 1920
  ]
  edge [
    source 1919
    target 1964
  ]
  edge [
    source 1919
    target 1965
  ]
  edge [
    source 1920
    target 1921
  ]
  edge [
    source 1920
    target 1965
  ]
  edge [
    source 1920
    target 1966
  ]
  edge [
    source 1921
    target 1922
  ]
  edge [
    source 1921
    target 1966
  ]
  edge [
    source 1921
    target 1967
  ]
  edge [
    source 1922
    target 1923
  ]
  edge [
    source 1922
    target 1967
  ]
  edge [
    source 1922
    target 1968
  ]
  edge [
    source 1923
    target 1924
  ]
  edge [
    source 1923
    target 1968
  ]
  edge [
    source 1923
    target 1969
  ]
  edge [
    source 1924
    target 1925
  ]
  edge [
    source 1924
    target 1969
  ]
  edge [
    source 1924
    target 1970
  ]
  edge [
    source 1925
    target 1926
  ]
  edge [
    source 1925
    target 1970
  ]
  edge [
    source 1925
    target 1971
  ]
  edge [
    source 1926
    target 1927
  ]
  edge [
    source 1926
    target 1971
  ]
  edge [
    source 1926
    target 1972
  ]
  edge [
    source 1927
    target 1928
  ]
  edge [
    source 1927
    target 1972
  ]
  edge [
    source 1927
    target 1973
  ]
  edge [
    source 1928
    target 1929
  ]
  edge [
    source 1928
    target 1973
  ]
  edge [
    source 1928
    target 1974
  ]
  edge [
    source 1929
    target 1930
  ]
  edge [
    source 1929
    target 1974
  ]
  edge [
    source 1929
    target 1975
  ]
  edge [
    source 1930
    target 1931
  ]
  edge [
    source 1930
    target 1975
  ]
  edge [
    source 1930
    target 1976
  ]
  edge [
    source 1931
    target 1932
  ]
  edge [
    source 1931
    target 1976
  ]
  edge [
    source 1931
    target 1977
  ]
  edge [
    source 1932
    target 1933
  ]
  edge [
    source 1932
    target 1977
  ]
  edge [
    source 1932
    target 1978
  ]
  edge [
    source 1933
    target 1934
  ]
  edge [
    source 1933
    target 1978
  ]
  edge [
    source 1933
    target 1979
  ]
  edge [
    source 1934
    target 1979
  ]
  edge [
    source 1935
    target 1936
  ]
  edge [
    source 1935
    target 1980
  ]
  edge [
    source 1935
    target 1981
  ]
  edge [
    source 1936
    target 1937
  ]
  edge [
    source 1936
    target 1981
  ]
  edge [
    source 1936
    target 1982
  ]
  edge [
    source 1937
    target 1938
  ]
  edge [
    source 1937
    target 1982
  ]
  edge [
    source 1937
    target 1983
  ]
  edge [
    source 1938
    target 1939
  ]
  edge [
    source 1938
    target 1983
  ]
  edge [
    source 1938
    target 1984
  ]
  edge [
    source 1939
    target 1940
  ]
  edge [
    source 1939
    target 1984
  ]
  edge [
    source 1939
    target 1985
  ]
  edge [
    source 1940
    target 1941
  ]
  edge [
    source 1940
    target 1985
  ]
  edge [
    source 1940
    target 1986
  ]
  edge [
    source 1941
    target 1942
  ]
  edge [
    source 1941
    target 1986
  ]
  edge [
    source 1941
    target 1987
  ]
  edge [
    source 1942
    target 1943
  ]
  edge [
    source 1942
    target 1987
  ]
  edge [
    source 1942
    target 1988
  ]
  edge [
    source 1943
    target 1944
  ]
  edge [
    source 1943
    target 1988
  ]
  edge [
    source 1943
    target 1989
  ]
  edge [
    source 1944
    target 1945
  ]
  edge [
    source 1944
    target 1989
  ]
  edge [
    source 1944
    target 1990
  ]
  edge [
    source 1945
    target 1946
  ]
  edge [
    source 1945
    target 1990
  ]
  edge [
    source 1945
    target 1991
  ]
  edge [
    source 1946
    target 1947
  ]
  edge [
    source 1946
    target 1991
  ]
  edge [
    source 1946
    target 1992
  ]
  edge [
    source 1947
    target 1948
  ]
  edge [
    source 1947
    target 1992
  ]
  edge [
    source 1947
    target 1993
  ]
  edge [
    source 1948
    target 1949
  ]
  edge [
    source 1948
    target 1993
  ]
  edge [
    source 1948
    target 1994
  ]
  edge [
    source 1949
    target 1950
  ]
  edge [
    source 1949
    target 1994
  ]
  edge [
    source 1949
    target 1995
  ]
  edge [
    source 1950
    target 1951
  ]
  edge [
    source 1950
    target 1995
  ]
  edge [
    source 1950
    target 1996
  ]
  edge [
    source 1951
    target 1952
  ]
  edge [
    source 1951
    target 1996
  ]
  edge [
    source 1951
    target 1997
  ]
  edge [
    source 1952
    target 1953
  ]
  edge [
    source 1952
    target 1997
  ]
  edge [
    source 1952
    target 1998
  ]
  edge [
    source 1953
    target 1954
  ]
  edge [
    source 1953
    target 1998
  ]
  edge [
    source 1953
    target 1999
  ]
  edge [
    source 1954
    target 1955
  ]
  edge [
    source 1954
    target 1999
  ]
  edge [
    source 1954
    target 2000
  ]
  edge [
    source 1955
    target 1956
  ]
  edge [
    source 1955
    target 2000
  ]
  edge [
    source 1955
    target 2001
  ]
  edge [
    source 1956
    target 1957
  ]
  edge [
    source 1956
    target 2001
  ]
  edge [
    source 1956
    target 2002
  ]
  edge [
    source 1957
    target 1958
  ]
  edge [
    source 1957
    target 2002
  ]
  edge [
    source 1957
    target 2003
  ]
  edge [
    source 1958
    target 1959
  ]
  edge [
    source 1958
    target 2003
  ]
  edge [
    source 1958
    target 2004
  ]
  edge [
    source 1959
    target 1960
  ]
  edge [
    source 1959
    target 2004
  ]
  edge [
    source 1959
    target 2005
  ]
  edge [
    source 1960
    target 1961
  ]
  edge [
    source 1960
    target 2005
  ]
  edge [
    source 1960
    target 2006
  ]
  edge [
    source 1961
    target 1962
  ]
  edge [
    source 1961
    target 2006
  ]
  edge [
    source 1961
    target 2007
  ]
  edge [
    source 1962
    target 1963
  ]
  edge [
    source 1962
    target 2007
  ]
  edge [
    source 1962
    target 2008
  ]
  edge [
    source 1963
    target 1964
  ]
  edge [
    source 1963
    target 2008
  ]
  edge [
    source 1963
    target 2009
  ]
  edge [
    source 1964
    target 1965
  ]
  edge [
    source 1964
    target 2009
  ]
  edge [
    source 1964
    target 2010
  ]
  edge [
    source 1965
    target 1966
  ]
  edge [
    source 1965
    target 2010
  ]
  edge [
    source 1965
    target 2011
  ]
  edge [
    source 1966
    target 1967
  ]
  edge [
    source 1966
    target 2011
  ]
  edge [
    source 1966
    target 2012
  ]
  edge [
    source 1967
    target 1968
  ]
  edge [
    source 1967
    target 2012
  ]
  edge [
    source 1967
    target 2013
  ]
  edge [
    source 1968
    target 1969
  ]
  edge [
    source 1968
    target 2013
  ]
  edge [
    source 1968
    target 2014
  ]
  edge [
    source 1969
    target 1970
  ]
  edge [
    source 1969
    target 2014
  ]
  edge [
    source 1969
    target 2015
  ]
  edge [
    source 1970
    target 1971
  ]
  edge [
    source 1970
    target 2015
  ]
  edge [
    source 1970
    target 2016
  ]
  edge [
    source 1971
    target 1972
  ]
  edge [
    source 1971
    target 2016
  ]
  edge [
    source 1971
    target 2017
  ]
  edge [
    source 1972
    target 1973
  ]
  edge [
    source 1972
    target 2017
  ]
  edge [
    source 1972
    target 2018
  ]
  edge [
    source 1973
    target 1974
  ]
  edge [
    source 1973
    target 2018
  ]
  edge [
    source 1973
    target 2019
  ]
  edge [
    source 1974
    target 1975
  ]
  edge [
    source 1974
    target 2019
  ]
  edge [
    source 1974
    target 2020
  ]
  edge [
    source 1975
    target 1976
  ]
  edge [
    source 1975
    target 2020
  ]
  edge [
    source 1975
    target 2021
  ]
  edge [
    source 1976
    target 1977
  ]
  edge [
    source 1976
    target 2021
  ]
  edge [
    source 1976
    target 2022
  ]
  edge [
    source 1977
    target 1978
  ]
  edge [
    source 1977
    target 2022
  ]
  edge [
    source 1977
    target 2023
  ]
  edge [
    source 1978
    target 1979
  ]
  edge [
    source 1978
    target 2023
  ]
  edge [
    source 1978
    target 2024
  ]
  edge [
    source 1979
    target 2024
  ]
  edge [
    source 1980
    target 1981
  ]
  edge [
    source 1981
    target 1982
  ]
  edge [
    source 1982
    target 1983
  ]
  edge [
    source 1983
    target 1984
  ]
  edge [
    source 1984
    target 1985
  ]
  edge [
    source 1985
    target 1986
  ]
  edge [
    source 1986
    target 1987
  ]
  edge [
    source 1987
    target 1988
  ]
  edge [
    source 1988
    target 1989
  ]
  edge [
    source 1989
    target 1990
  ]
  edge [
    source 1990
    target 1991
  ]
  edge [
    source 1991
    target 1992
  ]
  edge [
    source 1992
    target 1993
  ]
  edge [
    source 1993
    target 1994
  ]
  edge [
    source 1994
    target 1995
  ]
  edge [
    source 1995
    target 1996
  ]
  edge [
    source 1996
    target 1997
  ]
  edge [
    source 1997
    target 1998
  ]
  edge [
    source 1998
    target 1999
  ]
  edge [
    source 1999
    target 2000
  ]
  edge [
    source 2000
    target 2001
  ]
  edge [
    source 2001
    target 2002
  ]
  edge [
    source 2002
    target 2003
  ]
  edge [
    source 2003
    target 2004
  ]
  edge [
    source 2004
    target 2005
  ]
  edge [
    source 2005
    target 2006
  ]
  edge [
    source 2006
    target 2007
  ]
  edge [
    source 2007
    target 2008
  ]
  edge [
    source 2008
    target 2009
  ]
  edge [
    source 2009
    target 2010
  ]
  edge [
    source 2010
    target 2011
  ]
  edge [
    source 2011
    target 2012
  ]
  edge [
    source 2012
    target 2013
  ]
  edge [
    source 2013
    target 2014
  ]
  edge [
    source 2014
    target 2015
  ]
  edge [
    source 2015
    target 2016
  ]
  edge [
    source 2016
    target 2017
  ]
  edge [
    source 2017
    target 2018
  ]
  edge [
    source 2018
    target 2019
  ]
  edge [
    source 2019
    target 2020
  ]
  edge [
    source 2020
    target 2021
  ]
  edge [
    source 2021
    target 2022
  ]
  edge [
    source 2022
    target 2023
  ]
  edge [
    source 2023
    target 2024
  ]
]
