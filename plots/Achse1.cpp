#include "plots/Achse1.h"
