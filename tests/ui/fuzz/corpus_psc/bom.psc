##### BRETTSPERRHOLZ
~~~~~ Decke 1
~~~~~ 1700000000
1 2 3

##### SCHWINGUNG
~~~~~ Andere
~~~~~ 1700000001
x

