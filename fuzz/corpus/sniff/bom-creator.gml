# a comment
Creator "yFiles"
graph [ node [ id 1 ] ]
