list(APPEND TROVEC_FAMILIES "scalar|-mbmi -mbmi2 -mlzcnt -mpopcnt -msse4.2 -madx|bmi,bmi2,popcnt,sse4.2")
