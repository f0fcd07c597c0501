// Header and footer templates: the codes a user inserts and what each page prints for them.
#pragma once

#include <string>
#include <string_view>

enum class LineAlignment { Left, Centre, Right };

// The values a template's codes stand for on one page.
struct TemplateFields {
    std::string fileName;  // Shift-JIS: the full path, or the title of a document without one
    int page = 1;
    // The moment the print job began.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

struct ExpandedTemplate {
    std::string text;  // Shift-JIS, at most kMaxTemplateBytes
    LineAlignment alignment = LineAlignment::Left;
};

constexpr size_t kMaxTemplateBytes = 300;

// The codes of the header/footer menu, Shift-JIS.
extern const char* const kTemplateFileName;
extern const char* const kTemplatePage;
extern const char* const kTemplateTime;
extern const char* const kTemplateDate;
extern const char* const kTemplateLeft;
extern const char* const kTemplateCentre;
extern const char* const kTemplateRight;

// An "&" that starts no code stays as it is; the last alignment code counts.
ExpandedTemplate ExpandTemplate(std::string_view pattern, const TemplateFields& fields);
