// ball: see ball.h (plain data; this file keeps the header/source pair).
#include "gameplay/battle/ball.h"
