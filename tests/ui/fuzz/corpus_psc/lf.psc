##### BRETTSPERRHOLZ
~~~~~ A
~~~~~ 1
1

##### BRETTSPERRHOLZ
~~~~~ B
~~~~~ 2
2

