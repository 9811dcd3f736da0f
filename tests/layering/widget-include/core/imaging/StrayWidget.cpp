// A stray include the layer check must catch.
#include <QLabel>
