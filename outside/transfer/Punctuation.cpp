// Punctuation of one language in the form the other language writes it.
#include "Punctuation.h"

namespace transfer {

// Switches rather than tables of pairs searched in turn: a translation asks at every mark.
char16_t ChinesePunctuation(char16_t japanese) {
    switch (japanese) {
    case u'、': return u'，';
    case u'「': return u'“';
    case u'」': return u'”';
    case u'『': return u'‘';
    case u'』': return u'’';
    case u'・': return u'·';
    case u'‥': return u'…';
    case u'〜': return u'～';
    case 0xFF61: return u'。';
    case 0xFF62: return u'“';
    case 0xFF63: return u'”';
    case 0xFF64: return u'，';
    case 0xFF65: return u'·';
    case u'〝': return u'“';
    case u'〟': return u'”';
    default: return japanese;
    }
}

char16_t JapanesePunctuation(char16_t chinese) {
    switch (chinese) {
    case u'，': return u'、';
    case u'“': return u'「';
    case u'”': return u'」';
    case u'‘': return u'『';
    case u'’': return u'』';
    case u'·': return u'・';
    case 0x2027: return u'・';
    case u'﹐': return u'、';
    case u'﹑': return u'、';
    case u'﹒': return u'．';
    default: return chinese;
    }
}

} // namespace transfer
