// Tonekit's exports: the four dialogs an input method calls by name, and their types for callers
// that bind at run time.
#pragma once

#include <windows.h>

#include <stdint.h>

#define TONEKIT_CALL __stdcall

#ifdef __cplusplus
extern "C" {
#endif

// Each runs its dialog, owned by owner (null for none), and returns its result: 1 after OK, 2
// otherwise. Paths are in code page 932.

// Edits the key table at the path; the integer is ignored.
int TONEKIT_CALL Tonekittom(HWND owner, const char* keyTablePath, int32_t ignored);
// Edits the double-pinyin table at the path.
int TONEKIT_CALL GBSoupinKeyCustom(HWND owner, const char* soupinTablePath);
// Creates a new key table as a copy of this one, beside it; the source is never written.
int TONEKIT_CALL GBKeyTypeCreate(HWND owner, const char* sourceKeyTablePath);
// Shows layout kind 1 (double pinyin) or 2 (five-stroke); always 2.
int TONEKIT_CALL GBKeyHairetuCrt(HWND owner, int32_t layoutKind);

typedef int(TONEKIT_CALL* TonekittomFn)(HWND, const char*, int32_t);
typedef int(TONEKIT_CALL* GBSoupinKeyCustomFn)(HWND, const char*);
typedef int(TONEKIT_CALL* GBKeyTypeCreateFn)(HWND, const char*);
typedef int(TONEKIT_CALL* GBKeyHairetuCrtFn)(HWND, int32_t);

#ifdef __cplusplus
}
#endif
