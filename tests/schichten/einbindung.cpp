// One unit that includes a single header named from outside (SCHICHT_KOPF).
// Built inside a layer's target, it shows what that layer can reach: a
// header of a higher layer, or a Qt header in a layer without Qt, must not
// compile; a header of the layer itself or of a lower one must.
#include SCHICHT_KOPF
