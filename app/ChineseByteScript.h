#pragma once
// GB2312 and Big5 text of a dialog or the view changed to the other Chinese script through the
// conversion library.
#include <string>

void ConvertChineseBytesByLibrary(std::string& text, bool toTraditional);
