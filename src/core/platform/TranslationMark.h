#pragma once

// Marks a text for the catalogues in code that does not use Qt (the picture readers): lupdate
// finds QT_TRANSLATE_NOOP by its name, the compiler sees the text. The definition is Qt's own,
// token for token, so a Qt header included as well defines it again without a clash.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
