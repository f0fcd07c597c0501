// Files of the installation folder (bin/) that stands beside the tests' folder (tests-bin/).
#pragma once

#include <string>

std::wstring InstalledFile(const std::wstring& name);
