list(APPEND TROVEC_FAMILIES "scalar|-mbmi -mbmi2 -mlzcnt -mpopcnt -msse4.2 -madx|bmi,bmi2,lzcnt,popcnt,sse4.2,adx")
