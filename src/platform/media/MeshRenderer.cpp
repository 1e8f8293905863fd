// MeshRenderer: all state is in the header; this file keeps the one-pair
// rule and gives the class a home for its vtable.
#include "platform/media/MeshRenderer.h"
