// ZHJAXL, the Chinese-to-Japanese engine: the exports, each handed to the engine core.
#include "ZHJAXL.h"

#include "EngineModule.h"


using transfer::CTransferEngine;
using transfer::kEngineBadArguments;

namespace {

// Every export reaches the engine through here, so whichever export is called first builds it for
// Chinese to Japanese.
CTransferEngine& Engine() { return ModuleEngine(kChineseToJapanese); }

} // namespace

int32_t ENGINE_CALL CJ_Transfer(TransMode mode, const char* source, char* output, int32_t* outputSize,
                                WordRecord* records, int32_t* recordCount) {
    // An exception is answered with kEngineBadArguments and does not leave the DLL; other answers
    // come from the engine unchanged.
    return Guarded(kEngineBadArguments, [&] {
        return Engine().Transfer(mode, source, output, outputSize, records, recordCount);
    });
}

int32_t ENGINE_CALL Chinese_Japanese_Kanzi_Process(const char* text, int32_t chineseCodePage,
                                                   char* output, int32_t* outputSize) {
    return Guarded(kEngineBadArguments, [&] {
        return Engine().ConvertKanzi(text, chineseCodePage, output, outputSize);
    });
}

int32_t ENGINE_CALL Set_CJTrans_Configure(TransConfig config) {
    // An exception answers 0, the same as a malformed or refused record.
    return Guarded(0, [&] { return ConfiguredResult(Engine(), config); });
}

int32_t ENGINE_CALL CheckIfUDicFile_CJ(const char* path) {
    // An exception answers 0, the same as a file that is not a user dictionary.
    return Guarded(0, [&] { return Engine().CheckUserDic(PathFromAnsi(path)) ? 1 : 0; });
}

int32_t ENGINE_CALL nCreatUserDic_CJ(const char* path) {
    // An exception answers -1. Otherwise the result goes through CreatedResult, which turns a kept
    // dictionary into 0 as well.
    return Guarded(-1, [&] { return CreatedResult(Engine().CreateUserDic(PathFromAnsi(path))); });
}

int32_t ENGINE_CALL DCJ_OpenAllUserDic(const char* userDic1, const char* userDic2,
                                       const char* userDic3) {
    // An exception answers -1, the same as a named dictionary that did not open.
    return Guarded(-1, [&] {
        return OpenedResult(Engine(), PathsFromAnsi(userDic1, userDic2, userDic3));
    });
}

int32_t ENGINE_CALL DCJ_CloseAllUserDic(void) {
    return Guarded(-1, [&] {
        // Closing gives no result of its own, so the answer is 0 unless it throws.
        Engine().CloseUserDics();
        return 0;
    });
}

int32_t ENGINE_CALL UserDicMerge_CJ(const void* mergeParameters, void* mergeReport, void*) {
    // The third argument is not read.
    return Guarded(-1, [&] { return MergedResult(Engine(), mergeParameters, mergeReport); });
}

int32_t ENGINE_CALL nGetUserDicInfo_CJ(int32_t* slotAndIdentifier, char* dicName, int32_t* entryCount) {
    return Guarded(-1, [&] { return UserDicInfoResult(Engine(), slotAndIdentifier, dicName, entryCount); });
}

int32_t ENGINE_CALL nListDataFromUserDic_CJ(const char* dicName, int32_t identifier, int32_t step,
                                            void* entryRecords, int32_t recordCount) {
    return Guarded(-1, [&] {
        // The record buffer is passed on as bytes, and the listing's answer is returned unchanged.
        return transfer::ListUserDic(Engine(), PathFromAnsi(dicName), identifier, step,
                                     static_cast<uint8_t*>(entryRecords), recordCount);
    });
}

int32_t ENGINE_CALL nUpdateUserDic_CJ(const char* dicName, int32_t identifier, void* entryRecord,
                                      int32_t mode) {
    return Guarded(-1, [&] {
        const int32_t result = transfer::UpdateUserDic(Engine(), PathFromAnsi(dicName), identifier,
                                                       static_cast<const uint8_t*>(entryRecord), mode);
        // A non-negative result becomes 0, while a negative one passes through.
        return result < 0 ? result : 0;
    });
}

int32_t ENGINE_CALL nReadCJDicData(void* entryRecords, int32_t flag, int32_t capacity) {
    return Guarded(-1, [&] {
        // The answer of the read is returned as it is, with -1 when it throws.
        return transfer::ReadDicData(Engine(), static_cast<uint8_t*>(entryRecords), flag, capacity);
    });
}

int32_t ENGINE_CALL nCJDicOrderChange(void* entryRecords, int32_t recordCount) {
    return Guarded(-1, [&] {
        return transfer::CjOrderChange(Engine(), static_cast<uint8_t*>(entryRecords), recordCount);
    });
}

// Nothing is learned yet, so there is nothing to forget.
int32_t ENGINE_CALL nRemoveSystemIdx_CJ(void) { return 0; }
