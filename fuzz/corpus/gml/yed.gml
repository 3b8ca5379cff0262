Creator	"yFiles"
Version	"2.21"
graph
[
	hierarchic	1
	label	""
	directed	1
	node
	[
		id	0
		label	"two
lines"
		graphics
		[
			x	81.0
			y	70.0
			w	30.0
			h	30.0
			type	"ellipse"
		]
	]
	node
	[
		id	1
		label	"B"
		graphics
		[
			x	181.0
			y	70
		]
	]
	edge
	[
		source	0
		target	1
		graphics
		[
			fill	"#000000"
			Line
			[
				point
				[
					x	81.0
					y	70.0
				]
				point
				[
					x	130.0
					y	20.0
				]
			]
		]
	]
]
