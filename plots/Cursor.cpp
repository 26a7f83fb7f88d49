#include "plots/Cursor.h"
