// The dictionary functions of the engine DLLs, by direction.
#include "DictionaryEngine.h"

const CDictionaryEngine& DictionaryEngineOf(TransDirection direction) {
    // Each table is built once, on the first call. Only the JC table has jcOrderChange and only
    // the CJ table has cjOrderChange, with the other left null. Both tables share
    // nGetKatsuForm_Gobi.
    static const CDictionaryEngine jc = {CheckIfUDicFile_JC, nCreatUserDic_JC, nGetUserDicInfo_JC,
                                         nListDataFromUserDic_JC, nUpdateUserDic_JC, nReadJCDicData,
                                         nJCDicOrderChange, nullptr, Japanese_Chinese_Kanzi_Process,
                                         nGetKatsuForm_Gobi, UserDicMerge_JC};
    static const CDictionaryEngine cj = {CheckIfUDicFile_CJ, nCreatUserDic_CJ, nGetUserDicInfo_CJ,
                                         nListDataFromUserDic_CJ, nUpdateUserDic_CJ, nReadCJDicData,
                                         nullptr, nCJDicOrderChange, Chinese_Japanese_Kanzi_Process,
                                         nGetKatsuForm_Gobi, UserDicMerge_CJ};
    // Any direction other than kChineseToJapanese gets the JC table.
    return direction == kChineseToJapanese ? cj : jc;
}
