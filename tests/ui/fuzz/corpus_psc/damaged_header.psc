##### BRETTSPERRHOLZ
~~~~~ Kaputt
