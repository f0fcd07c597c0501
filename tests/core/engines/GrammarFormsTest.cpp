// Grammar forms of both directions, each with the whole translation it must give.
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* source;
    const char* translation;
};

const Case kJapanese[] = {
    // A name in katakana by its sounds, whole; a place by its Chinese name.
    {"レオが来た。", "雷奥来了。"},
    {"テキサスに行った。", "去了特基萨斯。"},
    {"イラクの首都", "伊拉克的首都"},
    // A name or a word of the family said first calls, apart from the clause and its 因为;
    // names alone are a list.
    {"レオ、雨が降るから、傘を持って行きなさい。", "雷奥，因为下雨，带去伞。"},
    {"母さん、雨が降るから、早く帰って。", "母亲，因为下雨，早点回去。"},
    {"レオ、リナ及びミア", "雷奥、里纳和米阿"},
    // ちゃう not yet past: about to be done after もう (要…了), else 会, asked without 的.
    {"もう行っちゃうの？", "你要去了吗？"},
    {"遅れちゃうの？", "你会晚吗？"},
    {"行ってしまうのか？", "会去吗？"},
    // A key of two words is the tool too (用十字键).
    {"十字キーで移動します。", "用十字键移动。"},
    // の間は, の間、: while it lasts (期间).
    {"夏休みの間、毎日泳いだ。", "暑假期间，每天游了。"},
    {"戦闘の間はメニューを開けません。", "战斗期间不打开菜单。"},
    // うちに: the topic before 趁, an adjective without 很.
    {"彼は若いうちに留学した。", "他趁年轻留学了。"},
    {"彼は誰にも気づかれないうちに、城を抜け出した。", "他趁还没被谁发现，溜出了城堡。"},
    // ているうちに: on and on, V着V着.
    {"話しているうちに、仲良くなった。", "说着说着，关系变好了。"},
    // 持つ a thing carried is held (拿), kept held with ている, ておく (拿着); money is had.
    {"荷物を持ってください。", "请拿行李。"},
    {"荷物は私が持っておく。", "行李我拿着。"},
    {"彼はお金を持っている。", "他有钱。"},
    // よりも compares without 也; ずっと after it is by far (得多); than anyone, 比谁都.
    {"電車はバスよりも速い。", "电车比公共汽车快。"},
    {"昨日よりずっと寒い。", "比昨天冷得多。"},
    {"思っていたよりもずっと難しかった。", "比想象的难得多。"},
    {"彼は誰よりも強い。", "他比谁都强。"},
    {"ずっと待っていた。", "一直在等。"},
    // それとも asks the other choice by 还是 alone, no 吗.
    {"お茶にする？それともコーヒー？", "你要茶吗？还是咖啡？"},
    // この川、: a thing pointed at first is the topic, not an item of a list.
    {"この川、見た目よりずっと深いよ。", "这条河比貌相深得多。"},
    // すべて, 全部 after the topic: all of it, 都; after the object it stays 全部.
    {"敵はすべて倒された！", "敌人都被打倒了！"},
    {"ケーキを全部食べた。", "吃了全部蛋糕。"},
    // 誕生日に: the day it happened, before the verb, not the one given to.
    {"誕生日にケーキを食べた。", "生日吃了蛋糕。"},
    // てもいい？ with no one named asks leave for oneself (我可以…吗).
    {"入ってもいい？", "我可以进入吗？"},
    // られなくなる: can no longer, 不能再.
    {"この機能は使えなくなります。", "这个功能不能再使用。"},
    {"走れなくなった。", "不能再跑了。"},
    // A guess stands before 已经 and 还.
    {"彼はもう家に着いているはずだ。", "他应该已经到了家。"},
    {"彼はまだ来ていないはずだ。", "他应该还没来。"},
    // でなければならない after a noun: 必须是.
    {"教育は無償でなければならない。", "教育必须是无偿。"},
    // あまり…ない: 不太, the negation taken into it; an adjective before ない is negated.
    {"この本はあまり面白くない。", "这本书不太有趣。"},
    // An adverb of degree leaves out 很.
    {"これはあまりに高い。", "这太高。"},
    // The suffix 的, not the noun (target); 及び between nouns as 和.
    {"経済的及び文化的権利は重要である。", "经济的和文化的权利重要。"},
    // のため, によってのみ, を問わず, に関し: prepositions before their phrase.
    {"平和の維持のため、努力する。", "为了和平的维持，努力。"},
    {"婚姻は合意によってのみ成立する。", "婚姻只有通过合意成立。"},
    {"人種を問わず、平等である。", "不论种族，平等。"},
    {"婚姻に関し平等の権利を有する。", "关于婚姻有平等的权利。"},
    // Demonstratives the data lacks.
    {"これらの権利は重要である。", "这些权利重要。"},
    // たことがない: 没有…过.
    {"こんな顔は見たことがない。", "这样的脸没有看过。"},
    // すべき: 应该 before the verb of a relative clause.
    {"達成すべき基準を決める。", "决定应该达成的基准。"},
    // An adverb, not a stem with its ending; an adnominal, not a verb's form.
    {"彼は常に本を読む。", "他总是读书。"},
    {"同じ本を読む。", "读相同的书。"},
    // のです adds nothing.
    {"機能は多いのですが、使わない。", "功能很多，但是不使用。"},
    {"彼は何も言わなかったのである。", "他什么也没有说。"},
    // Modals and the negation after the subject, before the prepositional phrases and
    // adverbs of manner; adverbs of scope before them.
    {"何人も、ほしいままに逮捕されることはない。", "任何人不得任意被逮捕。"},
    {"互いに同胞の精神をもって行動しなければならない。", "必须互相以同胞的精神行动。"},
    {"彼は学校で勉強しない。", "他不在学校学习。"},
    // Bare nouns of a list are no subject: the modal stays before them.
    {"何人も、ほしいままに逮捕、拘禁、又は追放されることはない。", "任何人不得任意逮捕、拘禁或被放逐。"},
    // となる: the noun follows 成为.
    {"人民の意思は、統治の権力の基礎とならなければならない。", "人民的意思，必须成为统治的权力的基础。"},
    // と before a noun used as a verb: its partner, with 跟.
    {"加盟国は、国際連合と協力して、平和を守る。", "会员国跟联合国合作，保护和平。"},
    // こと after a clause: the clause itself; ことのできない.
    {"人権を保護することが肝要である。", "保护人权至关重要。"},
    {"譲ることのできない権利を有する。", "有不能转让的权利。"},
    // Bare continuatives before commas.
    {"情報を求め、受け、及び伝える。", "寻求信息，接受，和传达。"},
    // ありません after an adjective, after a noun and after が.
    {"入力したパスワードは正しくありません。", "输入的密码不正确。"},
    {"問題ありません。", "没有问题。"},
    {"時間がありません。", "没有时间。"},
    // No 的 after a word of quantity, nor between Sino-Japanese adjectival noun and noun.
    {"すべての人は平等な権利を有する。", "人人有平等权利。"},
    // する権利を有する: 有权, the clause after it.
    {"子供は教育を受ける権利を有する。", "孩子有权受教育。"},
    // も opening a clause stands for the subject; いかなる…も: 任何…都.
    {"いかなる国も参加できる。", "任何国都能参加。"},
    // Verbs of result take the negation inside; 受ける negated is 不受, with られる 能受到.
    {"ファイルが見つかりません。", "文件找不到。"},
    {"差別を受けない。", "不受歧视。"},
    {"援助を受けられる。", "能受到援助。"},
    // An adjective's adverbial form before なる: 变得, 变 alone before one character.
    {"画面が暗くなった。", "屏幕变暗了。"},
    // The noun of an adjective with さ, where the data has one: 高度, not 很高.
    {"画像の高さと幅を変換する。", "转换图像的高度和宽度。"},
    // Bare nouns of a list joined by 、 take the particle of the last one.
    {"彼は本、ノート、ペンを買った。", "他买了书、笔记本、笔杆。"},
    // か before a comma: 或 between the clauses; て between two verbs: 并.
    {"ファイルは削除されたか、移動されました。", "文件已删除或已移动。"},
    {"バージョン情報を表示して終了する。", "显示版本信息并结束。"},
    // A relative clause keeps its noun before a copula, and before a blank and a Latin noun.
    {"昨日読んだ本です。", "昨天读的书。"},
    {"変換した PNG の幅です。", "转换的 PNG 的宽度。"},
    // Items before a に対する phrase go inside its preposition; 何人も before a comma is no item.
    {"人は、生命、自由に対する権利を有する。", "人有对生命、自由的权利。"},
    {"何人も、学校で勉強できる。", "任何人能在学校学习。"},
    // Verbs of transfer take 到 and their place, the object before them with 将; what fails
    // stands before 失败.
    {"ファイルをフォルダにコピーします。", "将文件复制到文件夹。"},
    {"接続に失敗しました。", "连接失败了。"},
    // てください: 请 before the clause.
    {"名前を入力してください。", "请输入名字。"},
    // A Latin word and the noun beside it are one phrase; a noun predicate alone has no 是.
    {"HTTP サーバーの内部エラーです。", "HTTP 服务器的内部错误。"},
    // という after a noun names the thing; after a clause it makes the clause modify the noun.
    {"これは日本という国の話です。", "这是日本这个国的话。"},
    {"ファイルを開くという操作を行う。", "进行打开文件的操作。"},
    // のない and のある after a noun: 没有…的, 有…的.
    {"理由のない逮捕は禁止される。", "没有理由的逮捕被禁止。"},
    // Literary forms: ざる, べからず, ざるを得ない, かかる, しかるに.
    {"譲ることのできざる権利を有する。", "有不能转让的权利。"},
    {"何人も差別されるべからず。", "不得被任何人歧视。"},
    {"彼は行かざるを得ない。", "他必须去。"},
    {"かかる行為は許されない。", "这样的行为不被允许。"},
    {"しかるに、彼は来なかった。", "然而，他没有来。"},
    // ある with a place: 在 alone after the thing named first, 有 before the thing named after;
    // ない after a particle is the negated ある.
    {"私の本は机の上にある。", "我的书在桌子上。"},
    {"私の本は机の上にない。", "我的书不在桌子上。"},
    {"机の上に本がある。", "桌子上有书。"},
    {"彼には時間がない。", "他没有时间。"},
    // いる of living things likewise; a clause that says where its noun is takes 在 alone.
    {"部屋に猫がいる。", "房间里有猫。"},
    {"猫は部屋にいる。", "猫在房间里。"},
    {"机の上にある本を読んだ。", "读了在桌子上的书。"},
    // What が names after 好き, 上手, 必要 is the object: 喜欢猫, 需要时间.
    {"私は猫が好きです。", "我喜欢猫。"},
    {"時間が必要だ。", "需要时间。"},
    // 全く before a negation takes it after itself: 完全不.
    {"全くわからない。", "完全不明白。"},
    // すぎる after an adjective's stem, an adjectival noun and a verb: 太, 太多; after a noun it
    // is the verb 過ぎる.
    {"ユーザー名が長すぎます。", "用户名太长。"},
    {"この問題は複雑すぎる。", "这个问题太复杂。"},
    {"この本は高すぎない。", "这本书不太高。"},
    {"昨日は食べすぎた。", "昨天吃太多了。"},
    {"時間が過ぎる。", "时间过去。"},
    // ため after a state or an event: the cause; after an action: the purpose.
    {"誤りがあるため、認証に失敗しました。", "因为有错误，认证失败了。"},
    {"平和を守るため、努力する。", "为了保护和平，努力。"},
    // A past stem is followed by its た, not by a word: 降ったため is not 降っ + たたむ.
    {"雨が降ったため、試合は中止された。", "因为下了雨，比赛被中止了。"},
    // The e-row form before an auxiliary other than ば is the potential verb.
    {"ファイルが大きいため、読み込めません。", "因为文件很大，不能读取。"},
    // Blanks stay beside the Latin words and numbers they stood beside, wherever those moved,
    // and none is left beside full-width punctuation.
    {"サーバーが SOCKSv4 プロキシサーバーではありません。", "服务器不是 SOCKSv4 代理服务器。"},
    {"一つのファイルを SOURCE から DEST にコピーします。", "从 SOURCE 将一个文件复制到 DEST。"},
    {"標準入力から読み取って DEST に保存します。", "从标准输入读取并保存到 DEST。"},
    {"画像の幅が 0 です。", "图像的宽度是 0。"},
    // A number with its measure word takes no 的.
    {"三つの問題がある。", "有三个问题。"},
    // 毎 and ごと after nouns: 每 before them; 以上 after a number is no word of time.
    {"PNG 画像のチャンネル毎のビット数が不正です。", "PNG 图像的每频道的位数非法。"},
    {"一つ以上のファイルを削除する。", "删除一个以上的文件。"},
    // After an adverb the copula adds nothing; after a question word the question particle neither.
    {"なぜですか。", "为什么？"},
    {"これは何ですか。", "这是什么？"},
    // ている of a verb of state is the state, of a verb of result the result lasting; of an
    // action the action going on.
    {"私は彼を知っています。", "我知道他。"},
    {"彼は車を持っている。", "他有车。"},
    {"窓が開いている。", "窗开着。"},
    {"彼は本を読んでいる。", "他在读书。"},
    {"私は知らない。", "我不知道。"},
    // かもしれない, ほうがいい, 予定だ, つもりだ: 可能, 最好, 预定, 打算 before the verb; after
    // a noun 可能是.
    {"明日は雨が降るかもしれない。", "明天可能下雨。"},
    {"これは誤りかもしれない。", "这可能是错误。"},
    {"傘を持って行ったほうがいい。", "最好带去伞。"},
    {"会議は三時に始まる予定です。", "会议预定三点开始。"},
    {"私は行かないつもりだ。", "我不打算去。"},
    // The helpers after て add nothing; asking for the action is 请.
    {"友達が説明してくれた。", "朋友说明了。"},
    // A thing handed over after てくれる comes to me; くれる and もらう alone give and receive.
    {"友達が本を貸してくれた。", "朋友借给了我书。"},
    {"先生から手紙をもらった。", "从老师收到了信。"},
    // What seems so, must be or cannot be: 好像, 应该, 不可能 before the predicate; そうだ after
    // a stem is how it looks (看起来), after a full form what is heard (听说).
    {"誰かが来たようだ。", "有人好像来了。"},
    {"そんなことがあるはずがない。", "不可能有那样的事。"},
    {"彼が負けるわけがない。", "他不可能输。"},
    {"このケーキはおいしそうだ。", "这个蛋糕看起来很好吃。"},
    {"明日は晴れるそうです。", "明天听说放晴。"},
    // Speech: なきゃ is what must be, ちゃう what is done and over; ことがある only after a verb.
    {"早く寝なきゃ。", "必须早点睡觉。"},
    {"宿題を忘れちゃった。", "忘了作业。"},
    {"そんなことがある。", "有那样的事。"},
    // ら is no plural after こち or 誰か: こちら and 誰から are words of their own.
    {"こちらで少々お待ちください。", "请在这里稍等。"},
    {"誰から聞いたの？", "从谁听了？"},
    // The one made to act follows 让; no need is 不用; a name one goes by is 叫; したら is the
    // condition of する; a verb of result with 上 takes 不 inside.
    {"母は弟に部屋を掃除させた。", "妈妈让弟弟扫除了房间。"},
    {"心配しなくてもいい。", "不用担心。"},
    {"私は田中と申します。", "我叫田中。"},
    {"設定を変更したら、保存してください。", "如果更改设置，请保存。"},
    {"電車に間に合わない。", "赶不上电车。"},
    // ておく: done and ready (关好); たらどう suggests, with no 如果; られる with an object and no
    // one acting on the subject is what can be done.
    {"彼は出かける前に窓を閉めておいた。", "他出去之前关好了窗。"},
    {"休んだらどうですか。", "休息怎么样？"},
    {"雨が降ったらどうする？", "如果下雨你怎么做？"},
    {"新しい魔法を覚えられます。", "可以学会新的魔法。"},
    {"私は母に日記を見られた。", "我被妈妈看了日记。"},
    // しか and a negation: only; 着いている, 来ている: arrived (了), not going on.
    {"この機能は管理者しか使えません。", "这个功能只有管理员可以使用。"},
    {"水しか飲まない。", "只喝水。"},
    {"友達が来ている。", "朋友来了。"},
    // A negated られる after には is what cannot be done, no one acting; names of countries and
    // languages are words of their own, not sounds.
    {"この問題には答えられない。", "不能回答这个问题。"},
    {"私はフランスへ行く。", "我去法国。"},
    {"ドイツ語を勉強している。", "在学习德语。"},
    {"もう一度説明していただけませんか。", "能再次说明吗？"},
    // After a numeral 時 is the hour, 時間 the hours; 二 before them is 两.
    {"七時に起きる。", "七点起床。"},
    {"二時間かかる。", "需要两个小时。"},
    // How long: 多久 after the verb, with no 吗.
    {"駅までどのくらいかかりますか。", "到车站需要多久？"},
    // の before 多い names what is many; の一つ is 之一.
    {"東京は人口の多い都市の一つです。", "东京是人口多的城市之一。"},
    // A verb in kana beginning like た is no word after the light verb; a noun spelled as a
    // suru-noun and し is no word before て.
    {"エラーが発生したため、処理を中断した。", "因为发生了错误，中断了处理。"},
    // A condition is 如果, where もし stood or not; 場合は after a clause is one, after この the noun.
    {"もし時間があれば、行く。", "如果有时间，去。"},
    {"読まなければ分からない。", "如果不读不明白。"},
    {"設定を変更した場合は、再起動してください。", "如果更改了设置，请重新启动。"},
    {"この場合は問題ない。", "这个情况没有问题。"},
    // The e-row form and る: the potential verb.
    {"日本語を話せる人を探している。", "在查找能说日语的人。"},
    // A place with 在 says the action is going on; 近くの is the noun, a place beside the station.
    {"子供たちは公園で遊んでいます。", "孩子们在公园玩儿。"},
    {"駅の近くのレストランで食べた。", "在车站附近的餐厅吃了。"},
    // 请 after the phrases a comma sets off; a noun asked for is the verb.
    {"詳細については、管理者に問い合わせてください。", "关于详细信息，请咨询管理员。"},
    {"ご連絡ください。", "请联系。"},
    // ていない of an action: not yet done (没); まで after a clause: 直到, before 待つ 等到.
    {"仕事はまだ終わっていない。", "工作还没结束。"},
    {"完了するまでお待ちください。", "请等到完成。"},
    // The て before いる joins no clause: the relative clause stays with its noun.
    {"彼が読んでいない本を買う。", "买他没读的书。"},
    {"GLib がサポートしていない方式が必要です。", "需要GLib 不支持的方式。"},
    // What is said or thought follows the verb of saying, the topic its speaker; the subject
    // goes before the adverbs that led.
    {"彼はまだ仕事が終わっていないと言った。", "他说工作还没结束。"},
    {"私は明日は雨だと思う。", "我想明天是雨。"},
    // A thought in the present is the speaker's: the topic belongs to what is thought, and a
    // time never thinks; a thought told in the past or as going on is the topic's.
    {"彼は来ないと思います。", "我想他不来。"},
    {"それは高いと思う。", "我想那很高。"},
    {"明日は雨が降ると思う。", "我想明天下雨。"},
    {"彼はそれが正しいと思った。", "他想那个正确。"},
    // いい with no noun after it is the adjective's full form: と after it quotes, not 跟.
    {"それはいいと思う。", "我想那很好。"},
    {"いいけど、高い。", "很好，但是很高。"},
    // だけだ after a predicate: nothing more than that, 只是 before the verb.
    {"疲れただけだ。", "只是累了。"},
    {"彼は笑っただけだった。", "他只是笑了。"},
    // The greeting 今日は stands alone; before more words it is today and は.
    {"今日はとても暑い。", "今天很热。"},
    // An adjective's te-form goes on to the next predicate.
    {"この料理はおいしくて安い。", "这个菜好吃而且便宜。"},
    // A numeral with a unit of the calendar is a time, before the verb.
    {"日本では四月に新しい学年が始まります。", "在日本四月新的学年开始。"},
    // What went on takes no 了; an action that came about (になる) is the action done.
    {"雨が降っていたので、試合は中止になった。", "因为在下雨，比赛中止了。"},
    // の between a clause and a case particle makes the clause a noun.
    {"外国語を勉強するのは楽しいです。", "学习外国语愉快。"},
    // には after a clause: what it takes to do it (要); before 必要 the action itself.
    {"このプログラムを実行するには、管理者権限が必要です。", "执行这个程序，需要管理员权限。"},
    {"このファイルを開くには、ダブルクリックします。", "要打开这个文件，双击。"},
    // Not yet done to it: 未.
    {"保存されていない変更は失われます。", "未保存的更改丢失。"},
    // How many before the thing that is there.
    {"この町には古いお寺がたくさんあります。", "这座城镇里有很多旧的庙。"},
    // Names, commands and options in ASCII are one word each; この before one is the adnominal.
    {"この APT は古い。", "这 APT 很旧。"},
    {"新しい CD-ROM を追加するには apt-cdrom を使用してください。", "要添加新的 CD-ROM 请使用 apt-cdrom。"},
    // なければいけない: 必须; する必要がある: 需要; 必要はない: 不需要; および: 和.
    {"文字列を2個与えなければいけません。", "必须给予2个字符串。"},
    {"これを実行する必要があるかもしれません。", "可能需要执行这个。"},
    {"心配する必要はない。", "不需要担心。"},
    {"本および雑誌を買う。", "买书和杂志。"},
    // Digits with つ: 个, with no 的 after them.
    {"少なくとも 1 つの署名が発見されました。", "1 个签名至少已发现。"},
    // With nothing else there, the topic of ありません is what there is none of.
    {"監査ログのエントリはありません。", "没有监查日志的条目。"},
    {"現時点では利用可能な更新はありません。", "目前没有可用更新。"},
    // ない限り: 除非, the negation taken into it; a request not to do it: 请不要.
    {"安全なことを確信できない限りはインストールしないで下さい。", "除非能确信安全的事请不要安装。"},
    // The dot between the words of a katakana compound joins them.
    {"リモート・サイトからのリクエストです。", "从远程网站的请求。"},
    // A time of a time takes no 的; こと before the copula: the clause itself.
    {"昨日の夜、東京で地震がありました。", "昨天晚上，东京有了地震。"},
    {"私の趣味は音楽を聴くことです。", "我的爱好是听音乐。"},
    // てしまう: done, with no clause joined by its て.
    {"道に迷ってしまいました。", "迷路了。"},
    // The time of a clause after it: てから, 前に, 後で, とき (以后, 之前, 的时候).
    {"寝る前に歯を磨く。", "睡觉之前刷牙。"},
    {"食べた後で散歩する。", "吃了以后散步。"},
    {"本を読むとき、眼鏡をかける。", "读书的时候，戴眼镜。"},
    // ぐらい after a number: 左右; たことがある: 过, with no 了.
    {"三時間ぐらいかかる。", "需要三个小时左右。"},
    {"この本を読んだことがありますか。", "读过这本书吗？"},
    // 少し before an adjective: 有点.
    {"この料理は少し高い。", "这个菜有点高。"},
    // The humble and polite verbs: いたす as する, ござる as ある, させていただく adding nothing; the
    // past of たら is no 了; set phrases of business mail.
    {"資料を送付いたしました。", "发送了资料。"},
    {"会議の日程を変更させていただきます。", "更改会议的日程。"},
    {"ご不明な点がございましたら、お気軽にお問い合わせください。", "如果有未知点，请随时咨询。"},
    {"雨が降ったら、行かない。", "如果下雨，不去。"},
    {"いつもお世話になっております。", "一直承蒙关照。"},
    {"大変申し訳ございませんが、その日は都合が悪いです。", "非常抱歉，那天不方便。"},
    // やすい, にくい, 始める, 続ける after a verb: before it (容易, 难, 开始, 继续); やすい alone is cheap.
    {"この本は読みやすくて面白い。", "这本书容易读并有趣。"},
    {"彼は本を読み続けた。", "他继续读了书。"},
    {"このカメラはやすい。", "这个相机便宜。"},
    // A word written by hand replaces the data's noun and adjectival noun spelled alike.
    {"いくつかの不具合が修正された。", "几个问题被修正了。"},
    // の ending a sentence of speech: a question before ？ (吗 unless a question word asks).
    {"どこへ行くの？", "你去哪里？"},
    {"行くの？", "你去吗？"},
    // と after a verb: what follows comes after it; のだろう supposes (吧).
    {"ボタンを押すと、メニューが開きます。", "按按钮后，菜单打开。"},
    {"予想していたのだろう。", "在预料吧。"},
    // A noun ending a sentence after a topic, the copula left out in speech: 是 all the same.
    {"あの人は誰？", "那个人是谁？"},
    {"彼は学生。", "他是学生。"},
    // A conjunction in kana opens its clause; elsewhere its kana are a verb and a particle.
    {"でも、それは無理だ。", "但是，那勉强。"},
    {"でも、行かない。", "但是，不去。"},
    {"設定を変更すると、再起動します。", "更改设置后，重新启动。"},
    // An answer stands apart with its comma.
    {"はい、わかりました。", "是，明白了。"},
    // In speech, a verb with no object joins the next by itself (回去休息), not with 并.
    {"早く帰って休んでね。", "早点回去休息吧。"},
    // The negated られる is what cannot be done; 許されない stays the passive.
    {"ここから出られない。", "不能从这里出。"},
    {"このような行為は許されない。", "这样的行为不被允许。"},
    // Where the one spoken of is, with no thing named by が: 在.
    {"彼女はまだ会社にいる。", "她还在公司。"},
    // ている said without its い: 读书 going on, 还没 what is not done yet.
    {"彼は本を読んでる。", "他在读书。"},
    {"まだ食べてない。", "还没吃。"},
    // Speech: ね says 啊 after a statement, 吧 after a request; ないで at the end forbids (别);
    // ？ alone asks with 吗; the e-row form at the end commands.
    {"いい天気だね。", "是好天气啊。"},
    {"忘れないでね。", "别忘吧。"},
    {"心配しないで。", "别担心。"},
    {"聞いてる？", "你在听吗？"},
    {"走れ！", "跑！"},
    // ちょっと and もう一度 before what is asked measure the action after the verb; てみる tries it.
    {"ちょっと待って。", "等一下。"},
    {"もう一度言ってください。", "请再说一次。"},
    {"読んでみて。", "读一下。"},
    // と after an adverb or a word of sound says how; the sound itself has no loanword.
    {"ゆっくりと歩いた。", "慢慢地走了。"},
    {"スーと消えた。", "消失了。"},
    // Counted people and things; a place beside a thing without 的; what was there without 了.
    {"三人で行こう。", "三个人走吧。"},
    {"森の奥に古い家が一軒あった。", "森林深处有一座旧的家。"},
    {"窓の外を見た。", "看了窗外。"},
    // What is wanted follows the verb; a stance needs no 是; where is 在; で of a tool is 用; what
    // help says can be done is 可以, and what it says is done has no 被.
    {"何が食べたい？", "你想吃什么？"},
    {"僕は賛成だ。", "我赞成。"},
    {"駅はどこですか。", "车站在哪里？"},
    {"マウスで地図をドラッグして移動できます。", "用鼠标拖动地图并可以移动。"},
    // できる alone, and a thought with no thinker named.
    {"このオプションを有効にすると、字幕が表示されます。", "启用这个选项后，显示字幕。"},
    {"あの時、私は何もできなかった。", "那时候，我什么也不能做。"},
    {"まだ会社にいると思います。", "我想还在公司。"},
    // Coming back, no one, a person of のこと, a place before a thing, two actions at once.
    {"彼が戻ってきた。", "他回来了。"},
    {"誰も答えなかった。", "谁也没有回答。"},
    {"あなたのことが好きです。", "喜欢你。"},
    {"兵士たちは城の門の前に集まった。", "士兵们在城堡的门前聚集了。"},
    {"彼女は笑いながら手を振った。", "她一边笑一边挥手。"},
    // 続ける after て is a verb of its own, not 继续 before the verb.
    {"ボタンを押して続けてください。", "按按钮并请继续。"},
    // てあげる: 给 before the one it is done for; 教える keeps its person after it.
    {"友達に本を読んであげた。", "给朋友读了书。"},
    {"弟に宿題を教えてあげる。", "教弟弟作业。"},
    // くれた: 给了我, the one who gets it after the aspect, said once; another one named instead.
    {"彼は私に本をくれた。", "他给了我书。"},
    {"本をくれた。", "给了我书。"},
    {"妹に本をくれた。", "给了妹妹书。"},
    {"兄が私にお金を貸してくれた。", "哥哥借给了我钱。"},
    // てもらう: 请 before the one asked, borrowing 跟; もらえますか asks with 请 alone.
    {"友達に手伝ってもらった。", "请朋友帮忙了。"},
    {"先生に説明してもらいたい。", "想请老师说明。"},
    {"兄にお金を貸してもらった。", "跟哥哥借了钱。"},
    {"窓を開けてくれますか？", "请打开窗？"},
    // これ alone as an object is the thing, 这个; な after a verb's plain form forbids.
    {"これを見て。", "看这个。"},
    {"逃げるな！", "别逃跑！"},
    // もう before what is proposed goes; coming in toward the speaker; how many times one can.
    {"もう帰ろうか。", "回去吧。"},
    {"ドアを開けると、冷たい風が入ってきた。", "打开门后，冷风进来了。"},
    {"この道具は一度しか使えません。", "这个道具只可以使用一次。"},
    // の方が: the one that is more so, 比较 unless より names the other; a comparison takes no 很,
    // and before a noun it is a clause of its own.
    {"こっちの方が安い。", "这边比较便宜。"},
    {"電車の方がバスより速い。", "电车比公共汽车快。"},
    {"東京は大阪より大きい。", "东京比大阪大。"},
    {"0より大きい値を指定してください。", "请指定比0大的值。"},
    {"値は0より大きくなければなりません。", "值必须比0大。"},
    {"彼の本はどこですか。", "他的书在哪里？"},
    // から and まで after 遠く: from far off, not because.
    {"遠くから鐘の音が聞こえてきた。", "从远处听见了钟的声音。"},
    // だけだ after a noun: all there is; after a pronoun, that is all.
    {"残ったのは水だけだ。", "存留的只有水。"},
    {"話はそれだけだ。", "话就是这些。"},
    // ちょっと, 少し before an action still to come: 一下 after it; また: 再 of what is to come,
    // 此外 before a comma.
    {"少し休むだけだ。", "只是休息一下。"},
    {"この本、ちょっと貸してくれる？", "这本书能借给我一下吗？"},
    {"明日また来てね。", "明天再来吧。"},
    {"どうしてまた遅刻したの？", "你为什么又迟到了？"},
    {"また、設定を変更できます。", "此外，可以更改设置。"},
    // How it looks, said once; rain about to fall; minutes and days as how long.
    {"彼は忙しそうに見える。", "他看起来很忙。"},
    {"雨が降りそうだ。", "好像要下雨。"},
    {"バスを降りた。", "下了公共汽车。"},
    {"駅まで三十分かかります。", "到车站需要三十分钟。"},
    {"三十分待った。", "等了三十分钟。"},
    {"彼は日本に三年住んでいる。", "他住在日本三年。"},
    {"2020年完成した。", "2020年完成了。"},
    {"キャラクターにはそれぞれ自分のスキルがある。", "角色各自有自己的技能。"},
    // この, その before a noun count it: its own measure word, else 个; not before a numeral or a
    // noun of place.
    {"このシャツは少し大きすぎます。", "这件衬衫有点太大。"},
    {"この町には古い寺がたくさんある。", "这座城镇里有很多旧的寺。"},
    {"このファイルを削除しますか？", "删除这个文件吗？"},
    {"この二つ", "这两个"},
    {"この中から選んでください。", "请从这中选择。"},
    // A thought asked about is the listener's; ませんか with 一緒に invites.
    {"どちらがいいと思いますか。", "你觉得哪个好？"},
    {"彼は来ると思いますか。", "你觉得他来吗？"},
    {"一緒に昼ご飯を食べませんか。", "一起吃午饭吧？"},
    {"分かりませんか。", "不明白吗？"},
    // A time with に: no 在 before what there is; holidays and the weekend are times.
    {"午後に会議がある。", "下午有会议。"},
    {"夏休みに北海道へ行くつもりです。", "打算暑假去北海道。"},
    // May: てもよろしい, and the voiced でもいい after a verb (not 何でもいい).
    {"本当に削除してもよろしいですか？", "可以真的删除吗？"},
    {"休んでもいい。", "可以休息。"},
    {"心配するな、俺がなんとかする。", "别担心，我想办法。"},
    // A quotation and its verb of saying: no 和; someone named before it speaks first.
    {"「行こう」と彼は言った。", "“走吧”他说了。"},
    {"「誰だ！」と兵士が叫んだ。", "“谁！”士兵喊了。"},
    {"母は「早く寝なさい」と言いました。", "妈妈说了：“早点睡觉”。"},
    // A sound or a smell that there is (音がする, 香りがする); a wrong answer is wrong, not going on.
    {"花の香りがする。", "有花的香味。"},
    {"パスワードが間違っています。", "密码错了。"},
    // A set phrase that asks ends with ？; ここはどこ asks for the place itself; paying by card.
    {"あなたの夢は何ですか。", "你的梦是什么？"},
    {"ここはどこだ？", "这里是哪里？"},
    {"トイレはどこですか。", "厕所在哪里？"},
    {"カードで払えますか。", "可以用卡付吗？"},
    {"明日は早起きしなければならない。", "明天必须早起。"},
    // 有 is negated by 没; と after what is not supposes (如果); the humble ている negated.
    {"鍵を持っていないと、この扉は開かない。", "如果没有钥匙，这扇门不打开。"},
    {"ターゲットが指定されておらず、ファイルも見つかりません", "目标未指定，文件也找不到"},
    {"左スティックでキャラクターを移動できます。", "可以用左摇杆移动角色。"},
    {"オートセーブ中は電源を切らないでください。", "请自动存档中不要关闭电源。"},
    // ても: even if; と言っている is saying; a place and then the thing as the topic asks what is there.
    {"雨が降っても、試合は行われます。", "即使下雨，比赛也进行。"},
    {"彼は医者になりたいと言っている。", "他在说想成为医生。"},
    {"この辺にコンビニはありますか。", "这边有便利店吗？"},
    {"本は机の上にある。", "书在桌子上。"},
    {"今日は何曜日ですか。", "今天是星期几？"},
    {"子供のころ、よくこの川で遊んだ。", "小时候，经常在这条河玩儿了。"},
    // The place gone through with を; no volitional form before a case particle (向こうから).
    {"二人は静かに森の中を歩いた。", "两个人静静地在森林里走了。"},
    {"扉の向こうから誰かの声が聞こえる。", "从门对面听见有人的声音。"},
    {"行こうか。", "走吧。"},
    {"私はその手紙を何度も読み返した。", "我好几次重读了那封信。"},
    {"彼女は何も言わずに部屋を出て行った。", "她什么也不说就离开了房间。"},
    // Where a thing goes with に is no one acting on it, and the aspect follows its 到; なくなる
    // after a verb is no longer.
    {"インターネットに接続されていません。", "未连接到互联网。"},
    {"ディスクにファイルを保存した。", "将文件保存到了磁盘。"},
    {"通知が表示されなくなります。", "不再显示通知。"},
    {"彼は来なくなった。", "他不再来了。"},
    // でしょ after a predicate reminds (吧); つもり alone at the end intends.
    {"ほら、言ったでしょ。", "你看，说了吧。"},
    {"本当に行くつもり？", "你打算真的去吗？"},
    {"あの日のことを覚えている。", "记得那日的事。"},
    {"このように設定します。", "这样设置。"},
    // 教える of what one knows is telling (告诉), of a subject teaching.
    {"電話番号を教えてくれませんか。", "请告诉我电话号码。"},
    {"数学を教えています。", "在教数学。"},
    // Thanks for what was done come first; the place of writing before the verb with a thing written.
    {"手伝ってくれてありがとう。", "谢谢你帮忙。"},
    {"ここに名前を書いてください。", "请在这里写名字。"},
    {"東京に住んでいる。", "住在东京。"},
    {"静かにしてください。", "请安静。"},
    {"どうすればいいですか。", "怎么办？"},
    // A reason that ends the sentence reassures, with no 因为; からだ still answers why.
    {"心配しないで。すぐに戻ってくるから。", "别担心。立刻回来。"},
    {"待って、すぐ行くからね。", "等，马上去啊。"},
    {"雨が降ったからだ。", "因为下了雨。"},
    // そこで before a word is a place; そこで、 is so.
    {"おい、そこで何をしているんだ？", "喂，你在那里做什么？"},
    {"そこで、設定を変更した。", "于是，更改了设置。"},
    // ていただけ is いた and だけ; ただ with だけだ says one only; 別に alone waves it away.
    {"別に。ただ空を見ていただけだよ。", "没什么。只是在看天空而已。"},
    // An event rises (发生); a person gets up.
    {"突然、大きな地震が起きた。", "突然，发生了大地震。"},
    {"彼が起きた。", "他起床了。"},
    // A demonstrative ends the relative clause: the adverb before it is the main clause's.
    {"少年はついにあの失われた剣を見つけた。", "少年终于找到了那把丢失的剑。"},
    {"誰も彼の言葉を信じなかった。", "谁也没有相信他的话。"},
    // How long is left before it happens.
    {"あと五分で着くよ。", "再过五分钟就到。"},
    {"あと少しで完成だ。", "再过一会儿就完成。"},
    // A bare number after the object counts it; ないで、 opening a sentence asks not to.
    {"経験値を100獲得した。", "获得了100经验值。"},
    {"心配しないで、私がいるから。", "别担心，有我。"},
    {"朝ご飯を食べないで、学校に行った。", "不吃早饭，去了学校。"},
    {"それは私のせいじゃない。", "那不是我的错。"},
    // A question a verb checks or knows: 是否, unless a word of it asks; the knowing's own 吗 last.
    {"入力した内容が正しいか確認してください。", "请确认输入的内容是否正确。"},
    {"ファイルが存在するかどうか確認します。", "确认文件是否存在。"},
    {"彼が来るかどうか分からない。", "不知道他是否来。"},
    {"誰が来るか知っていますか。", "知道谁来吗？"},
    // Asking a favour with くれる is asking whether one can.
    {"一緒に来てくれる？", "能一起来吗？"},
    {"手伝ってくれない？", "能帮忙吗？"},
    // Phrases of manner: これでいい, 言う通りに, の通りに, その通り; 何か before a verb is done.
    {"本当にそれでいいの？", "真的那样就行吗？"},
    {"わかった。君の言う通りにするよ。", "明白了。按你说的做。"},
    {"説明書の通りに設定する。", "按说明书设置。"},
    {"その通りだ。", "没错。"},
    {"お腹が空いたな。何か食べに行こうか。", "肚子饿了。去吃点什么吧。"},
    {"何か飲みたい。", "想喝点什么。"},
    {"何か質問がありますか。", "有什么提问？"},
    // In a relative clause の marks who acts.
    {"彼の書いた手紙を読んだ。", "读了他写的信。"},
    {"疲れているけど、私はとても楽しい。", "累了，但是我很愉快。"},
    // ずに: without it, then at once; せずに after a verb's noun too.
    {"傘を持たずに出かけた。", "没有伞就出去了。"},
    {"変更を保存せずに終了すると、内容は失われます。", "不保存更改就结束后，内容丢失。"},
    // でしょう and だろう after a noun suppose (是…吧).
    {"私たちはもう友達でしょう？", "我们已经是朋友吧？"},
    {"明日は雨だろう。", "明天是雨吧。"},
    // A word that ends in は opens the sentence before 请.
    {"詳しくはヘルプを参照してください。", "详细信息请参照帮助。"},
    // A label in brackets is a name, an object like any other.
    {"ファイルを開くには、［ファイル］メニューの［開く］をクリックします。", "要打开文件，单击［文件］菜单的［打开］。"},
    {"「保存」ボタンを押してください。", "请按“保存”按钮。"},
    // A thing described by what was done to it, with no doer, takes no 被; a right to it does.
    {"入力された値が正しくありません。", "输入的值不正确。"},
    {"殺された男は誰だ。", "被杀的男人是谁。"},
    {"すべて人は、その利益を保護される権利を有する。", "人人有权被保护那个利益。"},
    // The one spoken to goes with 跟; a door is counted with 扇.
    {"村人に話しかけて情報を集めましょう。", "跟村民搭话并收集信息吧。"},
    {"この扉を開けるには鍵が必要です。", "打开这扇门需要钥匙。"},
    // これで before a verb: with this done (这样就); a verb takes its sense from its thing.
    {"これでゴースト使役の練習ができるかな。", "这样就能做幽灵使役的练习吧？"},
    {"約束は必ず守ります。", "约定一定遵守。"},
    {"町を守る。", "保护城镇。"},
    {"敵はすでに戦闘準備を整えている！", "敌人已经做好了战斗准备！"},
    {"起動時に更新を確認する", "启动时检查更新"},
    {"自動的に保存する", "自动保存"},
    // A call is made (打电话), to someone with 给; ないで before a verb does without.
    {"母に電話した。", "给妈妈打电话了。"},
    {"電話が鳴った。", "电话响了。"},
    {"変更を保存しないで閉じると、内容が失われます。", "不保存更改就关闭后，内容丢失。"},
    // なら after a verb supposes; だろう after a predicate supposes, and wonders with a word that asks.
    {"君が行くなら、僕も行く。", "如果你去，我也去。"},
    {"お前には関係ないだろう。", "跟你没关系吧。"},
    {"あの山の向こうに何があるんだろう。", "那座山对面有什么呢。"},
    // について before coming or going follows; に向かって is toward; ちょっと、 at the start calls out.
    {"私について来てください。", "请跟着我来。"},
    {"敵に向かって走った。", "朝敌人跑了。"},
    {"ちょっと、どこへ行くの？", "喂，你去哪里？"},
    // A verb's irrealis stands only before its auxiliaries: 空から is the sky.
    {"その時、空から光が降ってきた。", "那时，从天空光下了。"},
    // The clause that is someone keeps its 的; what one rides follows the verb.
    {"この世界を救えるのは君だけだ。", "能拯救这个世界的只有你。"},
    {"電車に乗る。", "坐电车。"},
    {"馬に乗って村へ向かった。", "骑马前往了村。"},
    {"彼女は手紙を取り出して、私に渡した。", "她取出信，交给了我。"},
    // No one there: the place first, 谁也 before the negation.
    {"道には誰もいなかった。", "路谁也没有。"},
    // Reassurance said first stands apart; おかげで thanks.
    {"大丈夫、私に任せて。", "没事，交给我。"},
    {"君のおかげで助かったよ。", "多亏你得救了。"},
    // A time after what happened takes no 的, and keeps its comma.
    {"雨がやんだ後、私たちはまた前へ歩き続けた。", "雨停以后，我们又继续走了前。"},
    {"食事の後、散歩した。", "餐后，散步了。"},
    {"授業の後で会おう。", "课业以后见吧。"},
    // Calling someone something; where a thing appears or is shown comes first.
    {"町の人々は彼を英雄と呼んだ。", "城镇的人们称他为英雄。"},
    {"その日の夜、村に魔物が現れた。", "那天的晚上，在村出现了怪物。"},
    {"画面にエラーが表示される。", "在屏幕显示错误。"},
    // What happened, asked to be told.
    {"どこへ行くのか教えてください。", "请告诉我去哪里。"},
    {"このスキルは一日に一度しか使えません。", "这个技能一天只可以使用一次。"},
    // Speech: か after a noun at the end asks; あれ opening a sentence is the pronoun or a cry,
    // never ある; a person said first is the topic; これ before a verb asked for is its object.
    {"あいつ、また遅刻か。", "那家伙又是迟到吗？"},
    {"あれは何？", "那是什么？"},
    {"あれ？鍵がない。", "咦？没有钥匙。"},
    {"私、あなたのことが好きです。", "我喜欢你。"},
    {"ねえ、これ見て！", "喂，看这个！"},
    {"そういえば、昨日の話はどうなった？", "说起来，昨天的话怎么样了？"},
    {"こんなところで会うなんて、奇遇だね。", "在这样的地方见，奇遇啊。"},
    {"そんなはずはない。", "不可能。"},
    {"やっと見つけたぞ！", "终于找到了！"},
    // Help texts: a time after something stands before the verb; settings take or lose effect.
    {"この設定は再起動後に有効になります。", "这个设置重新启动后生效。"},
    {"このオプションを有効にすると、すべての通知が無効になります。", "启用这个选项后，所有通知失效。"},
    {"空き容量が不足しています。", "可用空间不足。"},
    // Narration: 前に right after a noun is a time; 遠くで a place; く、 ends a clause; 出す after
    // a verb begins; what one notices follows the verb; a look worn.
    {"私たちは夜明け前に出発した。", "我们黎明前出发了。"},
    {"遠くで犬が吠えている。", "在远处狗吠。"},
    {"城の中は薄暗く、冷たい風が吹いていた。", "城堡里昏暗，冷风在吹。"},
    {"その知らせを聞いて、彼女は泣き出した。", "听那个消息，她开始哭了。"},
    {"彼は自分の過ちに気づいた。", "他发现了自己的错误。"},
    {"彼女は悲しそうな顔をしていた。", "她露出了看起来难过的表情。"},
    {"彼はそう言うと、背を向けて去っていった。", "他这样说后，转身离开了。"},
    // What one should do, asked: 该; not knowing it, after a comma too.
    {"何をすればいいのか、わからない。", "不知道该做什么。"},
    {"どこに行けばいいの？", "你该去哪里？"},
    {"これからどうすればいいの？", "你从现在开始该怎么做？"},
    // ことがある after a form not past: at times; after た: done before.
    {"処理に時間がかかることがあります。", "处理有时需要时间。"},
    {"彼は時々遅刻することがある。", "他有时迟到。"},
    {"日本に行ったことがある。", "去过日本。"},
    // A verb's noun before a comma after what it takes is the verb of its clause; after の an item.
    {"左スティックで移動、Aボタンでジャンプします。", "用左摇杆移动，用A按钮跳跃。"},
    {"設定の変更、保存、削除ができます。", "可以做设置的更改、保存、删除。"},
    {"HPが0になった。", "HP变为了0。"},
    {"医者になりたい。", "想成为医生。"},
    // ところだ: the moment of it, going on, about to be or just done; a place stays one.
    {"今、ご飯を食べているところです。", "现在，正在吃饭。"},
    {"今帰ってきたところだ。", "现在刚回来。"},
    {"ここは私の好きなところだ。", "这里是我的喜欢的地方。"},
    // A lock on a door, just right, a parting, an injury in kana.
    {"この扉は鍵がかかっています。", "这扇门上了锁。"},
    {"それならちょうどいい。", "那样的话正好。"},
    {"うん、また明日。", "嗯，明天见。"},
    {"また明日話そう。", "明天再说吧。"},
    {"大丈夫ですか？けがはありませんか。", "没事吗？没有受伤吗？"},
    {"薬を飲めばいいよ。", "喝药就好。"},
    {"このボタンを押せばいいです。", "按这个按钮就好。"},
    {"え、本当？信じられない！", "诶，真的吗？不能相信！"},
    {"いいえ、大したことはありません。", "不，没什么大不了的。"},
    {"あなたの名前を教えてください。", "请告诉我你的名字。"},
    // A place with に, then the thing with が and a verb that lasts: the place, V着, the thing.
    {"村の入り口に一人の老人が立っていた。", "村的入口站着一个老人。"},
    {"空には星がたくさん輝いていた。", "天空闪耀着许多星星。"},
    {"箱の中には何が入っているの？", "箱子里装着什么？"},
    {"壁に絵が掛かっている。", "墙挂着画。"},
    {"彼は駅の前に立っていた。", "他站在车站前。"},
    {"窓が開いていた。", "窗开着。"},
    // Rain that has stopped has stopped (停了); a car stopped stands (停着).
    {"朝になると、雨はやんでいた。", "到了早上，雨停了。"},
    {"車が止まっている。", "车停着。"},
    // A time reached with になると and になったら: 到了.
    {"春になったら、旅に出よう。", "到了春天，踏上旅途吧。"},
    // The adjectival noun becoming, with how much after 变得; not the adverb spelled alike.
    {"夜になると、森はとても静かになった。", "到了晚上，森林变得非常安静了。"},
    {"静かに歩く。", "静静地走。"},
    // ていて and ていてくれ at the end ask to stay so: V着.
    {"ここで待っていて。", "在这里等着。"},
    {"この鍵を持っていてくれ。", "拿着这个钥匙。"},
    {"彼は待っていて、私は帰った。", "他在等，我回去了。"},
    // ようにする: 要, 尽量, 不要; ようになる: 开始, 会, 不再, the change ending with 了.
    {"明日は早く起きるようにしてね。", "明天要早点起床吧。"},
    {"毎日運動するようにしています。", "每天尽量运动。"},
    {"忘れないようにしてください。", "请不要忘。"},
    {"その日から、彼は毎朝走るようになった。", "从那天，他每天早上开始跑了。"},
    {"泳げるようになった。", "会游了。"},
    {"彼はもう酒を飲まないようになった。", "他已经不再喝酒了。"},
    {"試験に合格できるように頑張ります。", "为了可以通过考试加油。"},
    // An adjectival noun's で before a comma goes on to the next clause, not a place.
    {"部屋の中は真っ暗で、何も見えなかった。", "房间里漆黑，什么也没有看见。"},
    {"この町は静かで、きれいだ。", "这座城镇安静，漂亮。"},
    // 誰も before a verb that says its own negation: 谁也.
    {"誰もその秘密を知らなかった。", "谁也不知道那个秘密。"},
    {"彼がどこへ行ったのか、誰も知らなかった。", "谁也不知道他去了哪里。"},
    // てもらえない？ asks whether one can (能…吗).
    {"手伝ってもらえない？", "能帮忙吗？"},
    // A noun or an adjectival noun with かどうか: 是否 before it.
    {"ネットワーク接続が正常かどうか確認してください。", "请确认网络连接是否正常。"},
    {"それが本物かどうか確認してください。", "请确认那是否是真货。"},
    // 終わる and 終える after a verb's stem: 完; other helpers after a stem in kanji.
    {"食べ終わった。", "吃完了。"},
    {"書き続ける。", "继续写。"},
    // A length with 間: after the verb, or before the negation with its も.
    {"三日間待った。", "等了三天。"},
    {"三日間も何も食べていないんだ。", "三天什么也没吃。"},
    {"三か月間働いた。", "工作了三个月。"},
    // しばらく: for a while after the verb; asked for, 稍; しばらくして after a while.
    {"しばらく休んだほうがいいよ。", "最好休息一会儿。"},
    {"彼はしばらく黙っていた。", "他沉默了一会儿。"},
    {"しばらくお待ちください。", "请稍等。"},
    {"しばらくして、彼が来た。", "过了一会儿，他来了。"},
    // 約束する with nothing promised named: 保证.
    {"約束するよ、必ず帰ってくる。", "保证，一定回来。"},
    // まで and 待つ: 等到, asked or proposed.
    {"ダウンロードが完了するまでお待ちください。", "请等到下载完成。"},
    {"雨が止むまで待とう。", "等到雨停吧。"},
    // ちゃだめ, てはいけない of speech: 不要; てはならない of rules stays 不得. The past stem
    // before ちゃ and じゃ.
    {"危ないから、こっちに来ちゃだめだ。", "因为危险，不要来这边。"},
    {"ここで遊んじゃいけないよ。", "不要在这里玩儿。"},
    {"何人も、ほしいままに逮捕されてはならない。", "任何人不得任意被逮捕。"},
    {"行っちゃった。", "去了。"},
    // 大きな and 小さな before one character: 很大的, 大的 after a degree.
    {"外で大きな音がしたけど、大丈夫？", "在外面传来了很大的声音，但是没事吗？"},
    {"大きな家に住んでいる。", "住在很大的家。"},
    {"こんなに大きな魚は見たことがない。", "这么大的鱼没有看过。"},
    // ことある and ことない of speech, with no が: experience (读过吗).
    {"この本、読んだことある？", "这本书读过吗？"},
    // A question of why stands before the negation (为什么还不来).
    {"彼はどうしてまだ来ないんだろう？", "他为什么还不来呢？"},
    {"なぜ早く言わなかったの？", "你为什么没有早点说？"},
    // 少しも before a negation: 一点也; being tired, a state, is negated with 不.
    {"少しも疲れていない。", "一点也不累。"},
    // One character after 变 alone (变暗); with a degree 变得 stays.
    {"ほら、もうすぐ暗くなるよ。", "你看，快要变暗。"},
    {"とても寒くなった。", "变得非常冷了。"},
    // 言う通りだ: 说得对; 言う通りに stays 按…说的.
    {"君の言う通りだ。", "你说得对。"},
    // A volitional question with a question word wonders (吃什么呢); 何か is no question word.
    {"今夜は何を食べようか？", "今晚吃什么呢？"},
    {"お腹が空いたな。何か食べに行こうか。", "肚子饿了。去吃点什么吧。"},
    // と言っていた: what someone had said (他说明天不来).
    {"彼は明日来ないと言っていた。", "他说明天不来。"},
    {"母はいつもそう言っていた。", "妈妈总是这样说。"},
    // 入って with no place: 进来; 何して: 做什么.
    {"ドアは開いているよ。入って。", "门开着。进来。"},
    {"何してるの？", "你在做什么？"},
    // ませんか without 一起 offers (要不要), でも after a noun is that or the like (点茶).
    {"お茶でも飲みませんか。", "要不要喝点茶？"},
    {"行きませんか？", "要不要去？"},
    {"分かりませんか？", "不明白吗？"},
    // The corners of a thing after の: 右上角.
    {"画面の左下に表示されます。", "在屏幕左下角显示。"},
    // よう and ように before a verb of ordering: what is ordered follows it, the one told first.
    {"王は兵士たちに城を守るよう命じた。", "国王命令士兵们保护城堡。"},
    {"母は私に早く家に帰るように言った。", "妈妈叫我早点回家。"},
    // Hard weather: 大风, 大雨.
    {"風が強く吹いていた。", "在刮大风。"},
    {"雨が激しく降っている。", "在下大雨。"},
    // 真的 takes no second 的.
    {"それって本当なの？", "那真的吗？"},
    // もう with must: 应该…了.
    {"もう帰らなきゃ。", "应该回去了。"},
    // に関係ない: 跟…没关系 (above, with だろう); 家に帰る: 回家.
    {"家に帰った。", "回了家。"},
    // A reason with no comma after it takes one before the clause it explains.
    {"このダンジョンには強いモンスターがいるので注意してください。", "因为这个地牢里有强大的怪物，请注意。"},
    // What is broken is so now (损坏了).
    {"セーブデータが破損しています。", "存档数据损坏了。"},
    // A message that a thing was done, by no one named: 已; a person keeps 被.
    {"設定が保存されました。", "设置已保存。"},
    {"彼は逮捕されました。", "他被逮捕了。"},
    {"このバージョンはサポートされていません。", "这个版本不受支持。"},
    // Quitting a program or a game (退出); a game that ends ends.
    {"プログラムを終了しますか？", "退出程序吗？"},
    {"体力がゼロになったとき、ゲームは終了する。", "体力成为了零的时候，游戏结束。"},
    {"大文字と小文字を区別する", "区分大写和小写"},
    // A topic before ために is the main clause's, before 为了.
    {"勇者は魔王を倒すために旅に出た。", "英雄为了打倒魔王踏上旅途了。"},
    // One character before 地 is said twice (大大地), or how hard (用力地); not after より.
    {"その瞬間、地面が大きく揺れた。", "那瞬间，地面大大地晃动了。"},
    {"強く握った。", "用力地握了。"},
    // Eyes are closed and opened: 闭上, 睁开; つ目 and 番目 count the order.
    {"目を閉じた。", "闭上了眼睛。"},
    {"三つ目", "第三个"},
    // A colour or a size of one character joins its noun (白猫); 強い is 强大的; 新しい keeps 的.
    {"白い猫を一匹見た。", "看了一只白猫。"},
    {"強い敵", "强大的敌人"},
    {"レベルが上がると、新しい魔法を覚えます。", "等级上升后，学会新的魔法。"},
    // 皆 after a topic: 都; a state that held takes no 了; のこと after a person is the person.
    {"町の人々は皆、彼のことを知っていた。", "城镇的人们都知道他。"},
    // After a demonstrative, the noun 近く (附近), not the adjective's adverbial form.
    {"この近くにコンビニはありますか？", "这个附近有便利店吗？"},
    {"お腹が痛いので、今日は休みます。", "因为肚子很疼，今天休息。"},
    // People counted before the people they are: 两个士兵, 三个孩子; anything else keeps 的.
    {"二人の兵士が来た。", "两个士兵来了。"},
    {"三人の子供が遊んでいる。", "三个孩子在玩儿。"},
    {"二人の話", "两个人的话"},
    // 連れて before a verb: how one goes (带着同伴前往); being angry is a state, not going on.
    {"仲間を連れて次の町へ向かいましょう。", "带着同伴前往下一个城镇吧。"},
    {"どうしてそんなに怒っているの？", "你为什么那么生气？"},
    {"別に怒ってないよ。", "并没生气。"},
    // Sitting or standing on a thing: 在 and 上 after the verb, no 了; a place itself takes no 上.
    {"彼は椅子に座った。", "他坐在椅子上。"},
    {"鳥が木の枝に止まった。", "鸟停在树的枝上。"},
    {"彼は東京に住んでいた。", "他住在东京。"},
    // Two things at once: 一边 before both.
    {"音楽を聴きながら勉強する。", "一边听音乐一边学习。"},
    // てもらえますか asks whether one may have it done (能…吗), a thing handed over to me.
    {"この本、貸してもらえますか。", "这本书能借给我吗？"},
    {"ちょっと手伝ってもらえますか。", "能帮忙一下吗？"},
    // 一度も before a negation: 一次也没有; 急いでいる is the verb, not the adverb 急いで.
    {"彼は一度も振り返らなかった。", "他一次也没有回头。"},
    {"どうしてそんなに急いでいるの？", "你为什么那么着急？"},
    // What has gone is gone: 消失了, not going on.
    {"雪はすっかり消えていた。", "雪完全消失了。"},
    // A stem before 込む goes into somewhere (吹进); after a past stem で is its て, not できる.
    {"風が吹き込む。", "风吹进。"},
    {"部屋に逃げ込んだ。", "逃进了房间。"},
    {"本を読んできた。", "读了书。"},
    {"全然できない。", "根本不能做。"},
    // All of the thing just named (打倒所有敌人); a voice's loudness is how it is said (小声地).
    {"敵を全て倒した。", "打倒了所有敌人。"},
    {"彼女は小さな声で名前を呼んだ。", "她小声地叫了名字。"},
    // A thing left behind somewhere: 把 and 忘在 (把钱包忘在家里了).
    {"財布を家に忘れてしまいました。", "把钱包忘在家里了。"},
    // Nにする: what one takes when asked, proposing or speaking of oneself (要咖啡吗, 我要拉面,
    // 吃饭吧); else what a thing is set to (将值设为 0).
    {"コーヒーにする？", "你要咖啡吗？"},
    {"私はラーメンにします。", "我要拉面。"},
    {"先にご飯にしよう。", "先吃饭吧。"},
    {"値を 0 にする", "将值设为 0"},
    {"出力形式を FORMAT にする", "将输出形式设为 FORMAT"},
    // のとおり is as it says: 你说得对, 如下 (not 大路, a street).
    {"君の言うとおりだ。", "你说得对。"},
    {"オプションは以下の通りです:", "选项如下:"},
    // Going with nowhere named is setting off (走吧); with a place it is going there (去学校吧).
    {"さあ、行こう。", "来，走吧。"},
    {"学校へ行こう。", "去学校吧。"},
    // A katakana run of known words is those words (位, 串行, 线路), not a sound transliterated.
    {"6ビットシリアルラインIP", "6位串行线路IP"},
    // A loanword matched to a rare character by a gloss alone is not that character (箓).
    {"アーカイブを開く", "打开归档"},
    // A hundred or a thousand alone counts from one (一百张, 一千日元); 百分 is no count.
    {"金貨を百枚もらった。", "收到了一百张金币。"},
    {"千円", "一千日元"},
    // A quest is accepted, damage received; 受けられる of a quest is what one may do.
    {"このクエストを受けますか？", "接受这个任务吗？"},
    {"村長と話すとクエストを受けられる。", "跟村长说后能接受任务。"},
    {"ダメージを受けた。", "受到了伤害。"},
    // Thanks for saving me (谢谢你救了我); what happened (发生了什么).
    {"助けてくれてありがとう。", "谢谢你救了我。"},
    {"何があったんだ？", "发生了什么？"},
    // 違う with nothing compared is wrong (密码不对); compared it is different (不同).
    {"ユーザー名またはパスワードが違います。", "用户名或密码不对。"},
    {"私と彼は考え方が違う。", "我和他想法不同。"},
    // Someone one does a thing with goes with 跟 (跟朋友去看了电影); a list of things stays one.
    {"私は昨日友達と映画を見に行った。", "我昨天跟朋友去看了电影。"},
    {"RFILE の所有者とグループを使用します", "使用RFILE 的所有者和组"},
    // A river that flows through a place (城镇流着河); the power one does it with (用魔法的力量).
    {"町に川が流れている。", "城镇里流着河。"},
    {"彼は魔法の力で傷を治した。", "他用魔法的力量治愈了伤。"},
    // に従ってください with no verb asks to follow it (请遵循).
    {"画面の指示に従ってください。", "请遵循屏幕的指示。"},
    // How it looks is how it is done (愉快地玩儿); ないと at the end is what must be done.
    {"子供たちは公園で楽しそうに遊んでいる。", "孩子们在公园愉快地玩儿。"},
    {"早く帰らないと。", "必须早点回去。"},
    // The copula negated after an adverb keeps its negation (不是故意的, 不是这样).
    {"わざとじゃない。", "不是故意的。"},
    {"それはそうではない。", "那不是这样。"},
    // 変わった ending a clause is the verb; before a noun it is strange.
    {"彼の表情が変わった。", "他的表情变化了。"},
    {"彼は自分の部屋に閉じこもってしまった。", "他躲在自己的房间。"},
    // A tool or an item is what it is done with (用复活物品); ことはできません cannot (不能恢复).
    {"仲間が倒れたら、復活アイテムで助けましょう。", "如果同伴倒下，用复活物品救吧。"},
    {"ファイルを削除すると、元に戻すことはできません。", "删除文件后，不能恢复。"},
    // What lives or lurks in an area is in it (村里住着老人); home takes no 里 (不在家).
    {"村には老人が住んでいる。", "村里住着老人。"},
    {"お父さんは家にいない。", "爸爸不在家。"},
    // ても with a question word is whatever is done: 无论 and 都 before the negation.
    {"どこに行っても人がいる。", "无论去哪里都有人。"},
    {"誰が来ても開けないで。", "无论谁来都别打开。"},
    {"雨が降っても行く。", "即使下雨也去。"},
    // 何の is what (什么声音); いったい stands before the modals (到底想说什么).
    {"これは何の音？", "这是什么声音？"},
    {"いったい何が言いたいの？", "你到底想说什么？"},
    // What one decided (决定留学了), tried (想打开门), just did (刚来日本) or does each time (每次…都).
    {"彼は留学することにした。", "他决定留学了。"},
    {"ドアを開けようとしたが、鍵がかかっていた。", "想打开门，但是上了锁。"},
    {"日本に来たばかりです。", "刚来日本。"},
    {"その歌を聞くたびに、昔を思い出す。", "每次听那首歌，都想起过去。"},
    {"どんなに頑張っても、彼には勝てない。", "无论多么加油，都不能赢他。"},
    // Bytes counted are bytes; バイト alone is a part-time job.
    {"100バイト", "100字节"},
    {"バイトに行く", "去打工"},
    // らしい after a noun: it seems to be (好像是医生).
    {"彼は医者らしい。", "他好像是医生。"},
    // What comes to happen is the verb (游戏结束了); someone becomes someone (成为了医生).
    {"ゲームオーバーになった。", "游戏结束了。"},
    {"彼は医者になった。", "他成为了医生。"},
    // More and more, with no 变 (越来越冷了); free time is had (有空).
    {"ますます寒くなってきた。", "越来越冷了。"},
    {"明日は暇？", "明天有空吗？"},
    // A question of speech with no one named asks the listener (你在听吗); a polite message asks
    // no one, nor does a request (能一起来吗).
    {"ねえ、聞いてる？", "喂，你在听吗？"},
    {"ファイルを削除しますか？", "删除文件吗？"},
    {"一緒に来てくれる？", "能一起来吗？"},
    {"道を教えていただけませんか？", "能告诉我路吗？"},
    // Set phrases of speech the data lacked or read apart.
    {"すごい！よくやったね。", "厉害！干得好啊。"},
    {"仕方がない。", "没有办法。"},
    {"使い方: %s [オプション]", "用法:%s [选项]"},
    // While, before it stops, the state kept.
    {"寝ている間に雨が降った。", "在睡觉的时候下了雨。"},
    {"留守の間に誰か来た？", "在不在家期间有人来了吗？"},
    {"机と壁の間に猫がいる。", "桌子和墙之间有猫。"},
    {"若いうちに行こう。", "趁年轻走吧。"},
    {"雨が降らないうちに帰ろう。", "趁还没下雨回去吧。"},
    {"立ったまま本を読んだ。", "站着读了书。"},
    {"二人は黙ったまま、海を見ていた。", "两个人沉默着，在看海。"},
    // A cause and an aim.
    {"雨のため、試合は中止になりました。", "因为下雨，比赛中止了。"},
    {"エラーのため終了します", "因为错误结束"},
    {"家族のために働いている。", "为了家人在工作。"},
    // What will end so; a wish; advice.
    {"行こう、遅刻しちゃうよ。", "走吧，会迟到的。"},
    {"このままだと電車に遅れてしまう。", "这样下去会晚电车的。"},
    {"財布を忘れてしまった。", "忘了钱包。"},
    {"明日晴れるといいね。", "要是明天放晴就好了。"},
    {"合格するといいな。", "要是通过就好了。"},
    {"このボタンを押すといい。", "按这个按钮就可以了。"},
    // How well, not how often.
    {"よくわからない。", "不太明白。"},
    {"よく眠れた？", "你睡得好吗？"},
    {"この字は小さすぎて、よく見えない。", "这个字太小，看不清楚。"},
    {"彼はよく映画を見る。", "他经常看电影。"},
    // Where a thing was left: in a room, on a train.
    {"うっかり電車に傘を忘れてしまった。", "不小心把伞忘在电车上了。"},
    {"鍵を部屋に忘れた。", "把钥匙忘在房间里了。"},
    // Set phrases and words of the data.
    {"日が暮れる前に村に着いた。", "天黑之前到了村。"},
    {"履歴を消去する", "清除历史记录"},
    {"覚えていない。", "不记得。"},
    {"まだ準備ができていない。", "还没准备好。"},
    // Minutes counted as a length, not a time of the clock.
    {"30分後に出発します。", "30分钟后出发。"},
    {"3時10分に会おう。", "见3点10分吧。"},
    // Work going on, as a message says it.
    {"アップデートを確認しています…", "正在检查更新…"},
    // A conversion of a format string stays whole, wherever its word goes.
    {"%s のリンクを変換しています...", "正在转换%s 的链接..."},
    {"%2$s を選択するために %1$s の削除を考えています", "为了选择%2$s 在思考 %1$s 的删除"},
    {"進捗: %d%%", "进度:%d%%"},
    // Whether, with no verb after it to take it: said, not lost.
    {"モードが有効かどうか", "模式是否有效"},
    {"来るかどうか分からない。", "不知道是否来。"},
    // Two common kanji the data pairs with nothing are their characters, not the words of each.
    {"ネットワーク関連オプション", "网络相关选项"},
    {"パスワードが変更できるまでの最短日数", "能更改密码到最短天数"},
    {"再設定できません", "不能再设置"},
    {"森の奥に古い家が一軒あった。", "森林深处有一座旧的家。"},
    // The one counted to: 第, the number and the measure of its counter.
    {"2 番目の文字", "第2个的字符"},
    {"3回目の挑戦", "第3次的挑战"},
    {"二日目の朝", "第二天的早上"},
    {"%d 行目: 構文エラー", "第%d 行:语法错误"},
    {"目が痛い。", "眼睛很疼。"},
    // A number said by the source and the sentence after it: each keeps its own words.
    {"三十分待った。もう帰ろう。", "等了三十分钟。回去吧。"},
    {"5行目です。次の行へ。", "第5行。下一个行。"},
    {"三日間も何も食べていないんだ。しばらく休んだほうがいいよ。", "三天什么也没吃。最好休息一会儿。"},
    // Speech: しかない, って of what is said and heard, てて of asking to stay, a name's title.
    {"俺たちが行くしかない。", "我们只能去。"},
    {"逃げるしかなかった。", "只好逃跑。"},
    {"水しかない。", "只有水。"},
    {"明日来るって言ってた。", "说明天来。"},
    {"彼は明日来るって。", "听说他明天来。"},
    {"すぐ戻るから、ここで待ってて。", "因为马上回来，在这里等着。"},
    {"ちょっと待ってて、すぐ戻るから。", "等一下，马上回来。"},
    {"田中さんが来た。", "田中来了。"},
    {"聞いた？王さんが結婚するんだって。", "你听了吗？听说王结婚。"},
    {"城の中は思ったより広かった。", "城堡里比想象的宽。"},
    {"昨日買ったばかりの傘をなくしてしまった。", "失去了昨天刚买的伞。"},
    {"彼は知らないふりをした。", "他装作不知道。"},
    {"私は六時に起きることにしている。", "我六点习惯起床。"},
    // Narration: a quote before と and who said it; a feeling shown; a noun before its particle.
    {"「ここはどこだ？」と彼はつぶやいた。", "“这里是哪里？”他嘟哝了。"},
    {"「大丈夫？」と彼女が心配そうに尋ねた。", "“没事吗？”她担心地问了。"},
    {"「LicenseRef」とWeb URLの使用を検討してください。", "“请LicenseRef”和研究Web URL的使用。"},
    {"魔女は不気味な笑みを浮かべた。", "魔女露出了诡异的笑容。"},
    {"システムインデックスの読み取りを無効にします。", "禁用系统指数的读取。"},
    // Labels of menus and options.
    {"やり直し", "重做"},
    {"テキストの向き", "文本的方向"},
    {"隠しアイテムを探してみよう。", "查找一下隐藏物品吧。"},
    // What must be there, what one needs to be: said, not lost.
    {"テーブルがなければなりません", "必须有桌子"},
    {"スーパーユーザーである必要があります", "需要是超级用户"},
    {"逆にするバイト数は正の偶数でなければいけません", "反过来做的字节数必须是正的偶数"},
    {"おすすめ", "推荐"},
    {"お疲れ様です。", "辛苦了。"},
    {"本当？よかった！", "真的吗？太好了！"},
    {"しょうがないな。", "没办法。"},
    // A name of ASCII that begins with underscores is one word.
    {"特殊リンカシンボル __gp の位置を特定できませんでした", "不能特定特殊linker象征 __gp 的位置"},
    // ぜ ends a sentence of speech with nothing of its own; 多个 takes no 的 before its noun;
    // この before 手紙, not この手 (this kind); 届ける goes to its place.
    {"よし、行くぜ！", "好，去！"},
    {"複数のファイルを選択するには、Ctrl キーを押しながらクリックします。", "要选择多个文件，一边按Ctrl 键一边单击。"},
    {"この手紙を町長に届けてください。", "请将这封信送到镇长。"},
    // ところ after a past and before a comma is the moment; elsewhere the place.
    {"ちょうど夕食を作っていたところに、玄関のベルが鳴った。", "正好在做晚饭的时候，玄关的钟响了。"},
    {"扉を開けようとしたところ、誰かの声が聞こえた。", "想打开门的时候，听见了有人的声音。"},
    {"彼が住んでいたところに行った。", "去了他住的地方。"},
    // ていい without も is leave all the same; に before もらう is the one it comes from.
    {"帰っていいよ。", "可以回去。"},
    {"この本を読んでいいですか。", "可以读这本书吗？"},
    {"友達に本をもらった。", "从朋友那里收到了书。"},
    {"友達にもらった本を読んだ。", "读了从朋友那里收到的书。"},
    // Told to stop doing something: 不要 before it, before both of two things done at once.
    {"ゲームをするのはやめなさい。", "不要做游戏。"},
    {"嘘をつくのをやめなさい。", "不要撒谎。"},
    {"歩きながらスマホを見るのはやめなさい。", "不要一边走一边看智能手机。"},
    {"食べながら話してはいけません。", "不要一边吃一边说。"},
    // Words of help texts and games as today's software says them.
    {"ツールバーを右クリックすると、表示するボタンを選択できます。", "右键单击工具栏后，可以选择显示的按钮。"},
    {"一定時間が経つと敵が再び現れます。", "一定时间过去后再出现敌人。"},
};

const Case kChinese[] = {
    // 受任何: 受 and 任何 (two words ahead), 受 as the verb.
    {"人人不受任何歧视。", "すべての人はいかなる差別も受けません。"},
    // A place opened by a demonstrative holds what stands there; a count with no counter of its own.
    {"那座山丘上立着一座古塔。", "その丘陵の上に古い塔が立っている。"},
    // What need not be done; 都 after a question word, none before a negation and any otherwise.
    {"明天不用去学校了。", "明日学校に行かなくてもいい。"},
    {"我什么都没吃。", "私は何も食べなかった。"},
    {"谁都知道。", "誰でも知っている。"},
    // What cannot be caught up with takes に; a surprise is said once.
    {"我们赶不上电车了。", "私たちは電車に間に合わない。"},
    {"没想到那家伙竟然是犯人。", "意外にもあいつ犯人です。"},
    // What one is told, and what one finds; a quotation mark opening a clause is no subject.
    {"他告诉我他明天来。", "彼は明日来ると私に言う。"},
    {"她告诉我她很累。", "彼女はとても疲れると私に言う。"},
    {"告诉我你的名字。", "私にあなたの名前を知らせる。"},
    {"我发现钱包不见了。", "財布がなくなったことに私は気づく。"},
    {"你知道他在哪儿吗？", "彼がどこにいるか知っている？"},
    {"她笑着说：“没关系。”", "彼女は笑って言う：「大丈夫。」"},
    // A way of going toward the one who tells it or away.
    {"孩子们从学校跑了出来。", "子供たちは学校から走り出て来た。"},
    {"他跑了出去。", "彼は走り出ていった。"},
    {"少年拔出剑，向怪物冲了过去。", "少年は剣を抜き、魔物に向かって突っ込んでいった。"},
    {"他拔出剑，朝敌人跑了过去。", "彼は剣を抜き、敵に向かって走っていった。"},
    {"天空渐渐暗了下来。", "空はだんだん暗くなった。"},
    // A light or a television is switched on and off.
    {"他走进房间，打开了灯。", "彼は部屋に入り、明かりをつけた。"},
    {"我打开电视看新闻。", "私はテレビをつけてニュースを見る。"},
    // What was gone through, and the time after it.
    {"经过漫长的旅行，两人终于到达了海边。", "長い旅行を経て、二人はついに海辺に到着した。"},
    {"经过一定时间后敌人会再次出现。", "一定時間の後、敵は再び現れます。"},
    // What seems so is said after the predicate; where the clause goes on, in front.
    {"她好像还没来。", "彼女はまだ来ていないようだ。"},
    {"他好像是学生。", "彼は学生のようだ。"},
    {"你好像很喜欢这本书。", "とてもこの本が好きなようだ。"},
    {"文件好像不是 GIF 文件", "ファイルは GIF ファイルではないようだ"},
    {"您似乎克隆了一个空仓库。", "空倉庫をクローンしたようです。"},
    {"好像要下雨了，带上伞吧。", "どうやら雨が降り、傘を持っていこう。"},
    // A label ends its last word as a full stop would: 部门, 对象, not 部 + 门, 对 + 象.
    {"部门", "部門"},
    {"删除对象", "対象を削除する"},
    // A verb whose object is an adjective with 的 and a noun.
    {"他具有丰富的经验。", "彼は豊富な経験を持つ。"},
    {"这种语言具有非常清晰的语法。", "このような言語は非常に明確な語法を持ちます。"},
    {"我们应该避免错误。", "私たちは誤りを避けるべきだ。"},
    {"他离开了中国。", "彼は中国を離れた。"},
    // A conjunction after the first verb's object starts a clause of its own; 并 and 而 there
    // are the first verb's continuative form.
    {"打印版本信息并退出。", "バージョン情報を印刷し、終了します。"},
    // Verbs side by side share the object after the last.
    {"用户可以创建、修改和删除文件。", "ユーザーはファイルを作成し、変更し、削除できます。"},
    // A verb straight before a noun modifies it, unless the first verb takes a verb as object.
    {"删除指定文件。", "指定したファイルを削除します。"},
    {"无法打开指定文件。", "指定したファイルを開けません。"},
    // Adjectives linked by 而: the first going on to the next, before 的 and as the predicate.
    {"这是一个简单而有效的方法。", "これは簡単で有効な方法です。"},
    {"他很聪明而且勤奋。", "彼はとても聡明で、しかもまめまめしい。"},
    // 是 is the verb of its clause; a demonstrative alone is これ.
    {"这是我的书。", "これは私の本だ。"},
    // A word that is an adjectival noun in Japanese takes な before its noun.
    {"他们建立自由的国家。", "彼らは自由な国を打ち立てる。"},
    // 不是: the negated copula; 此 and 本 before a noun: この.
    {"他不是学生。", "彼は学生ではない。"},
    {"此方法有效。", "この方法は有効です。"},
    {"这一问题很重要。", "この問題はとても重要だ。"},
    // The phrases before the verb in their Chinese order; the place after 到 takes に.
    {"请将文件从桌面复制到目录。", "ファイルをデスクトップからディレクトリにコピーしてください。"},
    // After a modal the verb is the clause's own; a verb after 的 names a thing.
    {"他们有权享受法律的保护。", "彼らは法律の保護を享受する権利を有する。"},
    {"他们有权享受法律的平等保护。", "彼らは法律の平等保護を享受する権利を有する。"},
    // A verb whose Japanese is a plain noun is the object.
    {"本公司有资格参加比赛。", "この会社は試合に参加できます。"},
    // 一个 is not counted; 一个或多个: 一つ以上.
    {"选择一个或多个文件。", "一つ以上のファイルを選択します。"},
    {"文件被删除了。", "ファイルは削除された。"},
    // A clause as the object takes こと; a lone action is the object itself; a noun and an
    // action at the object's end are one compound.
    {"他开始写信。", "彼は手紙を書き始める。"},
    {"人人应受法律保护。", "すべての人は法律保護を受けるべきです。"},
    {"读取标准输入。", "標準入力を読み込みます。"},
    // 没有 before a noun: there is none; 失败 after an action: that action fails.
    {"我没有钱。", "私はお金がない。"},
    {"创建文件失败。", "ファイルの作成に失敗します。"},
    // 任何 opening the subject: も; alternatives joined by 或 share the last verb's form.
    {"任何人不得进入。", "いかなる人も入ってはなりません。"},
    {"用户可以创建或删除文件。", "ユーザーはファイルを作成又は削除できます。"},
    // A place or a time before the subject: で or に after it.
    {"法律之前人人平等。", "すべての人は法律の前で平等です。"},
    {"会议之后我们回家。", "私たちは会議の後に家に帰る。"},
    // A phrase of its own before a comma: the postposition after its noun.
    {"在这种情况下，我们不能离开。", "このような状況下で、私たちは離れられない。"},
    {"作为学生，他很努力。", "学生として、彼はとても努力する。"},
    // 使用 with a second verb: the tool takes で; a clause opening with its verb is its own.
    {"我们可以使用这个工具打开文件。", "私たちはこのツールでファイルを開ける。"},
    {"列出目录中的内容。", "ディレクトリ中の内容を列挙します。"},
    // Verbs whose partner takes に.
    {"这种行为违反法律。", "このような行為は法律に違反します。"},
    // 视为, 宣布为: what the thing is taken as takes と.
    {"他被视为英雄。", "彼は英雄とみなされる。"},
    {"这种行为被宣布为犯罪。", "このような行為は犯罪と宣布されます。"},
    // A blank that came before the sentence's first word with the word it stood beside goes.
    {"执行 FTP 代理的计算机名。", "FTP 代理のコンピュータ名を実行します。"},
    // 太 before an adjective: すぎる; 太好了 in delight.
    {"这个问题太难。", "この問題は難しすぎます。"},
    {"文件名太长。", "ファイル名は長すぎます。"},
    {"太好了！", "よかった！"},
    // 需要: what is needed takes が before 必要である, an action 必要がある; a verb that is a
    // noun in Japanese may be what needs.
    {"代理服务器需要认证。", "プロキシサーバーは認証が必要です。"},
    {"你不需要输入密码。", "パスワードを入力する必要がない。"},
    {"这个连接需要一种认证方法。", "この接続は認証方法が必要です。"},
    // An action before 需要 is what needs: …するには.
    {"删除这个文件需要管理员权限。", "このファイルを削除するには管理者権限が必要です。"},
    // 不太: not very; a demonstrative alone before an adjective is the thing itself.
    {"这书不太有趣。", "この本はあまり面白くありません。"},
    {"这太高。", "これは高すぎます。"},
    // A word and the aspect particle 了 is the word's past form, not a word of the data.
    {"电脑坏了。", "コンピュータは壊れた。"},
    // 已经, 已: the adverb and the past; a time gone by puts its clause in the past, and a time
    // before a verb and 的 belongs to that clause.
    {"昨天买的电脑已经坏了。", "昨日買ったコンピュータはもう壊れた。"},
    {"操作已完成。", "操作はすでに完成した。"},
    {"我已经看过这部电影。", "私はもうこの映画を見たことがある。"},
    // 了 after the object; the subject after a time; a noun of the data whose Japanese is a verb.
    {"昨天我去了东京。", "私は昨日東京に行った。"},
    {"我们昨天见面了。", "私たちは昨日会った。"},
    // 了 after an adjective: the change to it.
    {"天气冷了。", "天気は寒くなった。"},
    // 在 straight before the verb: the action going on.
    {"她在写信。", "彼女は手紙を書いている。"},
    // 请: てください, 请不要: ないでください; an adjective straight before the verb as an adverb.
    {"请输入密码。", "パスワードを入力してください。"},
    {"请不要删除这个文件。", "このファイルを削除しないでください。"},
    {"请详细说明原因。", "詳しく原因を説明してください。"},
    // 也 after the subject: も.
    {"他也是学生。", "彼も学生だ。"},
    // 会 tells what will happen; 最好: ほうがいい; a modal and its negation ask.
    {"明天会下雨。", "明日雨が降ります。"},
    {"你最好早点睡觉。", "早めに寝たほうがいい。"},
    {"你是不是学生？", "学生？"},
    // 要 before an amount with no verb: かかる.
    {"到车站要多长时间？", "駅までどのくらいかかりますか？"},
    // Times of the clock take に; Chinese numerals before a counter.
    {"我早上六点半起床。", "私は朝六時半に起きる。"},
    // 之一: の一つ.
    {"北京是中国的首都之一。", "北京は中国の首都の一つです。"},
    // A clause before a comma and another clause goes on to it: the continuative, ので before
    // 所以, が before 但是; 因为, 由于, 如果 after their clause, what needs a subject taking が.
    {"我每天早上七点起床，然后喝咖啡。", "私は毎日朝七時に起き、それからコーヒーを飲む。"},
    {"这本书非常有意思，所以我也推荐给了朋友。", "この本は非常に面白いので、私も友達に推薦した。"},
    {"他很忙，但是他每天学习。", "彼はとても忙しいが、彼は毎日勉強する。"},
    {"因为下雨，我没去学校。", "雨が降るので、私は学校に行かなかった。"},
    {"如果你有问题，请告诉我。", "あなたが問題があるなら、私に知らせてください。"},
    {"由于网络错误，无法连接服务器。", "ネットワーク誤りのため、サーバーに接続できません。"},
    {"由于发生错误，处理已中断。", "誤りが発生するため、処理はすでに中断した。"},
    // A relative clause with its subject tells a deed done.
    {"我买的书很有意思。", "私が買った本はとても面白い。"},
    // The time an action has gone on: …してもう三年になる.
    {"她学习日语已经三年了。", "彼女は日本語を勉強してもう三年になる。"},
    // A time before the second verb is that verb's.
    {"会议预定下午两点开始。", "会議は午後二時に始まる予定です。"},
    // A request after a statement is a sentence of its own; one before another clause goes on
    // to it with て, the clause after it asking too.
    {"正在处理，请稍等。", "処理しています。少し待ってください。"},
    {"请先关闭所有程序，然后重新启动计算机。", "まずすべてのプログラムを閉じて、それからコンピュータを再起動してください。"},
    // What may have happened; 是否: a question.
    {"文件可能已损坏。", "ファイルはすでに破損したかもしれません。"},
    {"是否要保存更改？", "変更を保存しますか？"},
    // A verb whose Japanese is an adjective takes が; a length of time no particle.
    {"找不到指定的文件。", "指定したファイルが見つかりません。"},
    {"我也喜欢音乐。", "私も音楽が好きだ。"},
    {"他等了两个小时。", "彼は二時間待った。"},
    // A relative clause of a verb alone before a thing: what was done to it.
    {"输入的密码不正确。", "入力したパスワードは正しくありません。"},
    // A word after 的 is the noun it describes, a word of time too.
    {"这个城市的冬天很冷。", "この都市の冬はとても寒い。"},
    // A noun and its adjective before 的: が between them, a place before them with で; 是, 也是
    // in two clauses: であり、また.
    {"东京是日本的首都，也是世界上人口最多的城市之一。", "東京は日本の首都であり、また世界で人口が最も多い都市の一つです。"},
    {"这是一个价格便宜的电脑。", "これは価格が安いコンピュータです。"},
    // 比 before an adjective: より after its noun.
    {"他比我高。", "彼は私より高い。"},
    // 还没: not yet, まだ…ていない; 为什么, 怎么: adverbs, not subjects.
    {"我还没吃饭。", "私はまだ食事していない。"},
    {"你为什么不来？", "なぜ来ない？"},
    {"这个怎么用？", "これはどう使いますか？"},
    // A place before 有 takes に.
    {"桌子上有一本书。", "机の上に一冊の本があります。"},
    // 后 ending a clause before a comma: …した後; an action before 完成 is what ends.
    {"下载完成后，文件将自动打开。", "ダウンロードが完成した後、ファイルは自動的に開きます。"},
    // 我们…吧: let us, the volitional form.
    {"今天天气不错，我们去散步吧。", "今日は天気が良く、散歩に行こう。"},
    // 难, 容易 before a verb: にくい, やすい; 都 after 每 adds nothing.
    {"这个问题很难回答。", "この問題はとても回答しにくい。"},
    {"他每天都看报纸。", "彼は毎日新聞を読む。"},
    // A question after a statement is a sentence of its own.
    {"该文件已存在，是否覆盖？", "このファイルはすでに存在した。上書きしますか？"},
    // A verb after the place it is done in is the clause's own.
    {"请在下面输入您的名字。", "下であなたの名前を入力してください。"},
    // 时, 后 ending a clause inside the sentence: the time of the rest.
    {"保存文件时发生错误。", "ファイルを保存するとき、誤りが発生します。"},
    {"询问是否保存", "保存するかどうかを尋ねる"},
    {"启用自动保存", "自動保存を有効化する"},
    {"文件会自动保存。", "ファイルは自動保存されます。"},
    {"每隔两个小时休息一下。", "二時間ごとに休憩します。"},
    {"按住Ctrl键单击。", "Ctrlキーを押しながらクリックします。"},
    {"按ESC键返回主菜单。", "ESCキーを押してメインメニューに戻ります。"},
    {"请确认是否删除此文件。", "このファイルを削除するかどうかを確認してください。"},
    {"我吃饭的时候看电视。", "私が食事するとき、テレビを見る。"},
    // 去, 来 with a place and what one goes for: に…に行く.
    {"我想去日本旅行。", "私は日本に旅行に行きたい。"},
    {"他来中国学习汉语。", "彼は中国に中国語を勉強しに来る。"},
    // How the action goes, after 得: an adverb before the verb.
    {"他跑得很快。", "彼はとても速く走る。"},
    {"他写得快。", "彼は速く書く。"},
    // A thing that has had the action done to it: the passive; not an action that happens of
    // itself (操作已完成 above).
    {"文件已删除。", "ファイルはすでに削除された。"},
    // A measure word of the data after a demonstrative says nothing.
    {"这家餐厅的菜很好吃。", "このレストランの料理はとてもおいしい。"},
    // A phrase before a comma stays a phrase before a question.
    {"关于这个问题，能不能再详细说明一下？", "この問題について、また詳しく説明できますか？"},
    // 打算 with an action: つもりである; 开始 without an object: 始まる; 不会: the plain negative.
    {"我打算明年去日本。", "私は来年日本に行くつもりだ。"},
    {"会议开始了。", "会議は始まった。"},
    {"明天不会下雨。", "明日雨が降りません。"},
    // 到 with no place after it: 着く; 快要: もうすぐ, not in the past.
    {"我到了。", "私は着いた。"},
    {"我们快要到了。", "私たちはもうすぐ着く。"},
    // An action standing as the subject is a thing that had it done; 小时候 is a time gone by.
    {"设置已更改。", "設定はすでに変更された。"},
    {"我小时候住在上海。", "私は子供のころ上海に住んだ。"},
    // 如果 before a request; 我们 after a time with 吧.
    {"如果问题仍然存在，请联系管理员。", "問題が依然として存在するなら、管理者に連絡してください。"},
    {"明天我们一起去吃饭吧。", "明日一緒に食事に行こう。"},
    // An adjectival noun ending a relative clause: な.
    {"我喜欢的音乐很好。", "私が好きな音楽はとても良い。"},
    // 免费 before a verb: 無料で; 对…感兴趣: に対して興味を持つ.
    {"这个软件可以免费使用。", "このソフトウェアは無料で使えます。"},
    {"我对中国历史很感兴趣。", "私は中国歴史に対してとても興味を持つ。"},
    // 们 after a noun: たち; 哪儿: どこ.
    {"孩子们在玩。", "子供たちは遊んでいる。"},
    {"你去哪儿？", "どこに行く？"},
    // 几 before a counter asks how many (何時); 趟 is a measure word (一回).
    {"现在几点？", "今何時？"},
    {"我去一趟车站。", "私は一回の駅に行く。"},
    // 吧 after a verb with nobody named suggests (帰ろう); 就 only stresses.
    {"早点回去休息吧。", "早めに休憩に帰ろう。"},
    {"拉面就好。", "ラーメンは良いです。"},
    // Messages and help speak politely; speech keeps the plain style.
    {"我删除了文件。", "私はファイルを削除した。"},
    {"要立即更新吗？", "すぐに更新したいですか？"},
    // A word of the hand-written lists is taken whole, not as the grammar words inside it.
    {"没问题。", "大丈夫。"},
    // The one spoken to is no subject in Japanese; a verb said twice is said once.
    {"你试试这个。", "これを試してみる。"},
    // 看看 is taking a look, 見てみる.
    {"你看看这本书。", "この本を見てみる。"},
    // A verb and its negation ask; a potential or a result after the verb is the verb's own form.
    {"你喜欢不喜欢音乐？", "音楽が好き？"},
    {"这个问题我回答不了。", "私はこの問題を回答できない。"},
    {"她读完信后，流下了眼泪。", "彼女が手紙を読み終わった後、涙を流した。"},
    {"钱包被小偷偷走了。", "財布は泥棒に盗まれた。"},
    {"老人慢慢地站了起来。", "老人はゆっくりと立った。"},
    {"他打开窗户，看了看外面。", "彼は窓を開け、外を見た。"},
    // 别 and 不要 ask the reader not to; 不想 is the desire denied.
    {"别担心。", "心配しないで。"},
    {"不要删除这个文件。", "このファイルを削除しないでください。"},
    {"我不想去学校。", "私は学校に行きたくない。"},
    // Speech ends plainly: a question without か, 呢 and 吧 as Japanese says them, 的 ending
    // what is said only stresses it.
    {"你去过北京吗？", "北京に行ったことがある？"},
    {"这是你的书吗？", "これはあなたの本？"},
    {"她正在看电视呢。", "彼女はテレビを見ているよ。"},
    {"这件衣服太贵了吧。", "この服は高すぎるだろう。"},
    {"那是我弟弟的包。", "それは私の弟の鞄だ。"},
    {"别哭了，没事的。", "泣かないで、大丈夫。"},
    // Being somewhere, thinking so, and an action going on while the next is done.
    {"他还在公司。", "彼はまだ会社にいる。"},
    {"我想她还在公司。", "私は彼女がまだ会社にいると思う。"},
    {"那个男人看着我笑了。", "その男は私を見て笑った。"},
    // Help texts: what an action leads to, the time of an action, the thing an action names.
    {"点击这里可以下载。", "ここをクリックするとダウンロードできます。"},
    {"战斗中无法保存。", "戦闘中は保存できません。"},
    {"更改此设置后，屏幕将会重新启动。", "この設定を変更した後、画面は再起動します。"},
    {"保存之前，请输入名称。", "保存する前に、名称を入力してください。"},
    {"快要下雨了。", "もうすぐ雨が降る。"},
    // Actions one after the other; not yet; asking whether one is sure.
    {"找到钥匙打开门。", "鍵を見つけてドアを開けます。"},
    {"按ESC键返回主菜单。", "ESCキーを押してメインメニューに戻ります。"},
    {"您的更改尚未保存。", "あなたの変更は保存していません。"},
    {"确定要退出吗？", "本当に終了しますか？"},
    // What is thought, said or known, with と or か; knowing as a state; a person and a thing.
    {"我觉得这个办法不错。", "この方法が良いと私は思う。"},
    {"你知道他住在哪里吗？", "彼がどこに住むか知っている？"},
    {"我知道。", "私は知っている。"},
    {"别担心，我会保护你的。", "心配しないで、私はあなたを保護する。"},
    {"老师教我们日语。", "先生は私たちに日本語を教える。"},
    // 连…都 and 连…也: the noun with も; 一…就: as soon as; 除了…以外 says 以外 once.
    {"他连一句话都没说。", "彼は一言も言わなかった。"},
    {"这个问题连小孩子也知道。", "この問題は子供も知っています。"},
    {"他一回家就睡觉了。", "彼は家に帰るとすぐに寝た。"},
    {"除了他以外，大家都来了。", "彼以外、みんなは来た。"},
    // 比 after a word of time; 多了 after the adjective is by far; 过 after 已经 is done.
    {"今天比昨天热多了。", "今日は昨日よりずっと暑い。"},
    {"我已经吃过饭了。", "私はもうご飯を食べた。"},
    // 给 as the giving itself, to me and to another; 把 after a number counts.
    {"他给了我一把钥匙。", "彼は私に鍵をくれた。"},
    {"她给了朋友一本书。", "彼女は友達に一冊の本をあげた。"},
    // 么 asks as 吗 does; 才能 before a verb is 才 and 能, 才 before a verb only then.
    {"你确认么？", "確認する？"},
    {"管理员才能删除这个文件。", "管理者はこのファイルを削除できます。"},
    {"他昨天才到。", "彼は昨日着いた。"},
    // A word in quotation marks names a label; no mark is lost with an empty object.
    {"点击“删除”按钮。", "「削除」ボタンをクリックします。"},
    {"选择“删除”。", "「削除」を選択する。"},
    // A demonstrative before a question word is the thing asked about; 怎么 before an adverb asks
    // why; 有 before a person is いる.
    {"这个多少钱？", "これはいくら？"},
    {"你怎么又迟到了？", "どうしてまた遅刻した？"},
    {"别担心，有我呢。", "心配しないで、私がいるよ。"},
    // 给 before a verb of making is for whom; 一顿 and 那把 count nothing Japanese says.
    {"妈妈给我买了一本书。", "お母さんは私のために一冊の本を買った。"},
    {"他被老师批评了一顿。", "彼は先生に批判された。"},
    {"少年找到了那把剑。", "少年はその剣を見つけた。"},
    // 没…过: never; 这么 before an adjective with 的; 有 and the owner's thing; a place before 的
    // belongs to the noun; a clause before ，就 leads to the next (と).
    {"我从来没见过这么大的鱼。", "私はこれまでこんなに大きい魚を見たことがない。"},
    {"每个角色都有自己的技能。", "各キャラクターは自分のスキルがあります。"},
    {"村子里的人都回家了。", "村の人はみんな家に帰った。"},
    {"把宝石交给村长，就能打开大门。", "宝石を村長に渡すと、大門を開けられます。"},
    // The speaker offering with 吧; 比 with the difference after the adjective.
    {"我给你打电话吧。", "私はあなたに電話をかけよう。"},
    {"我比他大三岁。", "私は彼より三歳大きい。"},
    {"这个比那个好一些。", "これはそれより少し良いです。"},
    {"我没有时间。", "私は時間がない。"},
    // A demonstrative before a relative clause is the noun's; 在…中 after a thing is で.
    {"少年终于找到了那把失落的剑。", "少年はついにその失った剣を見つけた。"},
    // Help that tells the reader what can be done speaks politely, though it says 你.
    {"你可以随时在菜单中保存游戏。", "いつでもメニューでゲームを保存できます。"},
    {"你可以按空格键跳跃。", "スペースキーを押して跳躍できます。"},
    // 是…的: what was done, in the past, with のだ; riding and then coming; asked with の.
    {"我是昨天来的。", "私は昨日来たのだ。"},
    {"他是坐飞机来的。", "彼は飛行機に乗って来たのだ。"},
    {"这本书是我买的。", "この本は私が買ったのだ。"},
    {"你是什么时候到的？", "いつ着いたの？"},
    {"我不是昨天来的。", "私は昨日来たのではない。"},
    // 只有…才: だけが before 才 in the clause, てこそ before a clause of its own; 只有 alone: しか.
    {"只有你才能帮我。", "あなただけが私を手伝える。"},
    {"只有打败这个敌人，才能进入下一关。", "この敵を倒してこそ、次のステージに入れます。"},
    {"我只有一个苹果。", "私はりんごしかない。"},
    // 越…越: ば…ほど, a quality reached after an action with なる.
    {"越早越好。", "早ければ早いほど良いです。"},
    {"你越说我越生气。", "言えば言うほど私は怒る。"},
    {"雨越下越大。", "雨は降れば降るほど大きくなります。"},
    // A subject that asks takes が.
    {"谁来了？", "誰が来た？"},
    {"谁知道答案？", "誰が答えを知っている？"},
    // The verb said again before 得: its object with を, a skill done well 上手に, a language 話す.
    {"他说汉语说得很好。", "彼はとても上手に中国語を話す。"},
    {"她唱歌唱得很好。", "彼女はとても上手に歌う。"},
    {"他会说日语。", "彼は日本語を話せる。"},
    {"他是很聪明的。", "彼はとても聡明なのだ。"},
    // A demonstrative alone is the thing; 要 before a request is what one wants to do (には);
    // 一边…一边 is ながら; 要 before a thing chosen is にする; thinking asked about takes と.
    {"你看这个。", "これを見る。"},
    {"要保存文件，请从菜单中选择“保存”。", "ファイルを保存するには、メニュー中から「保存」を選択してください。"},
    {"她一边笑一边挥手。", "彼女は笑いながら手を振る。"},
    {"我要拉面。", "私はラーメンにする。"},
    // A thing wanted, with no verb: 欲しい, and not wanted, 欲しくない (the words were lost).
    {"我想要一个苹果。", "私はりんごが欲しい。"},
    {"我不想要这个。", "私はこれが欲しくない。"},
    {"他不要钱。", "彼はお金が欲しくない。"},
    // 叫 with a person's name and no verb: the name keeps its characters.
    {"我叫小明。", "私は小明と言う。"},
    // 会 and 不会 before a skill: being able to; before anything else, what will be.
    {"他不会说英语。", "彼は英語を話せない。"},
    {"你会开车吗？", "車を運転できる？"},
    {"他开车去上班。", "彼は車を運転して出勤に行く。"},
    {"你好，我叫李华。", "こんにちは、私は李華と言う。"},
    {"你觉得哪个好？", "どれが良いと思う？"},
    // 啊 alone before a comma exclaims; 一 and 就 in clauses of their own: as soon as.
    {"啊，原来是这样。", "ああ、そういうことか。"},
    {"一打开门，冷风就吹了进来。", "ドアを開けるとすぐに、寒い風は吹いた。"},
    // 先…再, in one clause or two: the first done, てから, then the next; 先 is まず.
    {"先吃饭再走。", "まず食事してから行きます。"},
    {"我先刷牙再洗脸。", "私はまず歯を磨いてから顔を洗う。"},
    {"请先保存文件，再关闭窗口。", "まずファイルを保存してから、ウィンドウを閉じてください。"},
    // 等一下, 等等 as asking to wait; 等等 after a list stays など.
    {"等一下，我马上就来。", "ちょっと待って、私はすぐに来る。"},
    {"等等我！", "待って！"},
    {"文件、文件夹等等。", "ファイル、フォルダーなど。"},
    // 走 with nothing after it is going; 我们 before a suggestion is left unsaid.
    {"走吧。", "行こう。"},
    {"我们走吧。", "行こう。"},
    {"我们一起去看电影吧。", "一緒に映画を見に行こう。"},
    // 你…吧 tells the one spoken to (先 is 先に); 等一下再 is later.
    {"你先走吧。", "先に行って。"},
    {"你先吃吧。", "先に食べて。"},
    {"我现在有点忙，等一下再去。", "私は今少し忙しく、後で行く。"},
    {"你说得对。", "その通りだ。"},
    // 下着雨 goes on (降っていて before the next clause); 把 before a last noun counts it.
    {"外面还下着雨，带把伞吧。", "外はまだ雨が降っていて、傘を持とう。"},
    // 一个人 before what is done is alone.
    {"我一个人去。", "私は一人で行く。"},
    {"她一个人坐在窗边。", "彼女は一人で窓辺に座る。"},
    // How long, after the verb, goes before it; 快…了 is soon; 一点儿也不 is not at all.
    {"我们休息一会儿吧。", "少し休憩しよう。"},
    {"我们在河边走了很久。", "私たちは川辺で長い間歩いた。"},
    {"电影快开始了。", "映画はもうすぐ始まる。"},
    {"我一点儿也不累。", "私は少しも疲れない。"},
    // 还是 between two actions asks which; people are counted in 人 and are (いる).
    {"你喝咖啡还是喝茶？", "コーヒーを飲む？それともお茶を飲む？"},
    {"我有两个哥哥和一个妹妹。", "私は二人の兄と妹がいる。"},
    {"我买了三个苹果。", "私は三個のりんごを買った。"},
    // Coming in and sitting down with 吧 are asked of the guest; 我们 still suggests.
    {"进来吧。", "入って。"},
    {"坐吧。", "座って。"},
    {"我们进来吧。", "入ろう。"},
    // With whom, then the action, leads to what one can do; 的 inside the object.
    {"和商人说话可以买东西。", "商人と話すと買い物できます。"},
    {"点击地图上的图标就可以移动。", "地図上のアイコンをクリックすると移動できます。"},
    // 你看 alone before a comma draws the eye.
    {"你看，天快黑了。", "ほら、もうすぐ暗くなる。"},
    // 谁 asks who is there, and takes が.
    {"谁在门外面？", "誰がドアの外にいる？"},
    // Thanks after a comma is a sentence of its own.
    {"我已经吃饱了，谢谢。", "私はもうおなかいっぱいになった。ありがとう。"},
    // 觉得: what one thinks of it, or what one thinks.
    {"你觉得这本书怎么样？", "この本をどう思う？"},
    {"我觉得这个问题很难。", "この問題がとても難しいと私は思う。"},
    // 需要 before an action alone needs it as a thing, the verb's stem.
    {"我需要帮助。", "私は助けが必要だ。"},
    // 喜欢 before an action: のが好き, also where the action opens with its place.
    {"我喜欢看书。", "私は本を読むのが好きだ。"},
    {"我喜欢在家里做饭。", "私は家で料理するのが好きだ。"},
    // 比较 before a quality: 比較的.
    {"这家店的菜比较便宜。", "この店の料理は比較的安いです。"},
    {"这是比较好的方法。", "これは比較的良い方法です。"},
    // 请问 opens a question with すみません; a time before the subject of a quality takes は, the
    // subject が; the name asked for is the one's, the price of a thing takes は, the hour に.
    {"请问，车站怎么走？", "すみません、駅はどう行きますか？"},
    {"请问您需要帮助吗？", "すみません、あなたは助けが必要ですか？"},
    {"你是哪国人？", "どこの国の人？"},
    {"今天天气真好。", "今日は天気が本当に良いです。"},
    {"你妹妹叫什么名字？", "妹の名前は何ですか？"},
    {"这件衣服多少钱？", "この服はいくら？"},
    {"你几点起床？", "何時に起きる？"},
    // Words of everyday talk; 都会 is 都 and 会; a demonstrative alone drops its の; 和 opening
    // the clause is with whom.
    {"我在做作业。", "私は宿題をしている。"},
    {"对不起，我来晚了。", "ごめん、私は遅れた。"},
    {"这个房间很干净。", "この部屋はとてもきれいだ。"},
    {"别担心，一切都会好的。", "心配しないで、すべては良い。"},
    {"这些都很好。", "これらは全部とても良い。"},
    {"和朋友说话。", "友達と話します。"},
    // An adjective before 地 tells how; a pronoun before 的 owns the object; 了 after 不, cannot
    // or should is what has come to be, not the past; 已经 with 过了 is done; 该 before a verb
    // is should; a key pressed, then the action; a thing's action and its outcome.
    {"她高兴地笑了。", "彼女は嬉しく笑った。"},
    {"我找不到我的手机了。", "私は私の携帯電話が見つからない。"},
    {"如果明天下雨，我们就不去了。", "明日雨が降るなら、私たちは行かない。"},
    {"我不想吃了。", "私は食べたくない。"},
    {"我已经吃过了。", "私はもう食べた。"},
    {"我们该走了。", "私たちは行くべきだ。"},
    {"该文件已删除。", "このファイルはすでに削除された。"},
    {"按回车键确认。", "エンター・キーを押して確認します。"},
    {"文件保存成功。", "ファイルの保存に成功した。"},
    {"验证成功。", "検証に成功した。"},
    // Verbs whose partner takes に.
    {"该文件位于桌面上。", "このファイルはデスクトップの上に位置します。"},
    {"他赶上了火车。", "彼は列車に間に合った。"},
    {"他一边走一边唱歌。", "彼は歩きながら歌を歌う。"},
    // 给我…吧 asks for it; an adjective straight before the verb tells how; arriving before
    // 以后; the hour before a verb of 出 (点出 is no word); words of everyday talk.
    {"给我一杯咖啡吧。", "一杯のコーヒーをください。"},
    {"他给了我一本书。", "彼は私に一冊の本をくれた。"},
    {"他突然站了起来。", "彼は突然に立った。"},
    {"到了以后给我打电话。", "着いた後、私に電話をかける。"},
    {"我们下午三点出发。", "私たちは午後三時に出発する。"},
    {"不好意思，这里不能抽烟。", "すみません、ここはタバコを吸えません。"},
    {"那部电影很好看。", "その映画はとても素敵だ。"},
    {"他轻轻地关上了门。", "彼はそっとドアを閉めた。"},
    // A quality with 一点 asked for, or said; a thing put in takes its place with に.
    {"太贵了，便宜一点吧。", "高すぎ、少し安くして。"},
    {"这个好一点。", "これは少し良いです。"},
    {"她把信放进了抽屉里。", "彼女は手紙を引出しに入れた。"},
    {"请稍等，正在加载。", "少し待ってください。読み込んでいます。"},
    {"在商店里可以买到武器和药。", "店で武器と薬を買えます。"},
    // 过 with 了 after it is done; without 了, ever done.
    {"你吃过早饭了吗？", "朝食を食べた？"},
    {"我吃过了。", "私は食べた。"},
    {"我去过日本。", "私は日本に行ったことがある。"},
    {"别着急，慢慢来。", "焦らないで、ゆっくり来る。"},
    {"打开设置菜单。", "設定メニューを開きます。"},
    // 在家 is 在 and 家: being at home; 不在 is 不 and 在: not being there.
    {"他在家。", "彼は家にいる。"},
    {"他不在家。", "彼は家にいない。"},
    {"不在这个文件夹里。", "このフォルダーにないです。"},
    // The negation is never lost: with no place (いない), before the noun it describes, beside a
    // format directive, or cut off by directives on both sides (the word 不在 itself).
    {"他不在。", "彼はいない。"},
    {"不在索引中的文件", "索引中にないファイル"},
    {"%s 不在 %s 中", "%s は %s 中にない"},
    {"文件 %s 不在索引中", "ファイル %s は索引中にない"},
    {"%s 不在 %s", "%s は %sにない"},
    {"[[A]]不在[[B]]", "A不在B"},
    // A thing said first, then who does it: what is done to it; 看 of a book reads.
    {"这本书你看过吗？", "あなたはこの本を読んだことがある？"},
    // 这么晚才: so late only now, the adjective telling how and the coming done.
    {"你怎么这么晚才来？", "どうしてこんなに遅く来た？"},
    // 都 after people is みんな, after one who does all of it 全部, after 所有 nothing.
    {"我们都是学生。", "私たちはみんな学生だ。"},
    {"我都吃完了。", "私は全部食べ終わった。"},
    {"所有的敌人都被打败了！", "すべての敵は倒された！"},
    // A place, a verb with 着 and what is there: put there (てある) or staying there (ている).
    {"桌子上放着一本书。", "机の上に一冊の本が置いてある。"},
    {"门口站着一个人。", "入り口に人が立っている。"},
    // 你呢 after what was said asks the same of the listener.
    {"我很喜欢吃苹果，你呢？", "私はとてもりんごを食べるのが好きだ。あなたは？"},
    // A polite word in the sentence keeps its whole sentence polite.
    {"谢谢您，我明天再来。", "ありがとうございます、私は明日また来ます。"},
    // A thing with 上 where something is: its top, 机の上; 地图上的 keeps the compound; abstract
    // places and conditions keep theirs (世界で, 情況下で).
    {"我把书放在桌子上了。", "私は本を机の上に置いた。"},
    {"他躺在床上。", "彼はベッドの上に横になる。"},
    // What was said, 说的话: 言ったこと, also said first before who understood it.
    {"我听懂了你说的话。", "私はあなたが言ったことをわかった。"},
    {"你说的话我都听懂了。", "私はあなたが言ったことを全部わかった。"},
    // 的话 after a clause: its condition, なら.
    {"明天下雨的话，我们就不去了。", "明日雨が降るなら、私たちは行かない。"},
    {"如果明天下雨的话，我们就不去了。", "明日雨が降るなら、私たちは行かない。"},
    // 开始 and 继续 before a verb: the verb's stem with 始める, 続ける; a suggestion begins.
    {"她开始哭了。", "彼女は泣き始めた。"},
    {"他继续工作。", "彼は仕事を続ける。"},
    {"我们开始吧。", "始めよう。"},
    // A motion, then what is done after it: 座って, 立ち上がって.
    {"他把书放在桌子上，坐下来开始写信。", "彼は本を机の上に置き、座って手紙を書き始める。"},
    {"他站起来说：“你好。”", "彼は立ち上がって言う：「こんにちは。」"},
    // Many before a noun: たくさんの.
    {"他有很多朋友。", "彼はたくさんの友達がいる。"},
    {"这里有许多人。", "ここにたくさんの人がいます。"},
    {"天上有好多星星。", "空にたくさんの星があります。"},
    // 有人 before a verb is someone, が; at the end a person there.
    {"有人在敲门。", "誰かがノックしています。"},
    {"房间里有人。", "部屋に人がいます。"},
    // Narration and speech stay plain: 着, 很, 谁, 别 opening a clause, 快点, 了 ending a sentence.
    {"外面下着雨。", "外は雨が降っている。"},
    {"快点，要迟到了。", "早く、遅刻する。"},
    {"别担心，没事的。", "心配しないで、大丈夫。"},
    // An action named between 在 and 中 or 里 is where: 設定で, not 在 of an action going on.
    {"你可以在设置中更改语言。", "設定で言語を変更できます。"},
    {"请在设置里选择语言。", "設定で言語を選択してください。"},
    // Where one settles, then what is done there: ソファの上に横になって眠った.
    {"他躺在床上看书。", "彼はベッドの上に横になって本を読む。"},
    {"他坐在窗前看书。", "彼は窓の前に座って本を読む。"},
    // 帮我 before an action: done for the speaker, てくれる; asked with 请 てください; bare, て.
    {"你能帮我开一下门吗？", "ドアを開いてくれる？"},
    {"请帮我拿一下这个箱子。", "この箱を持ってください。"},
    {"帮我拿一下。", "持って。"},
    {"他帮我做作业。", "彼は宿題をしてくれる。"},
    // Thanks for what the listener did: てくれてありがとう.
    {"谢谢你来看我。", "私を見に来てくれてありがとう。"},
    // 小 and 老 before a surname: さん.
    {"你听说了吗？小王要结婚了。", "聞いた？王さんは結婚する。"},
    {"小猫很可爱。", "子猫はとても可愛い。"},
    // The one who says it, named again inside what is said, is said once.
    {"他说他明天不来了。", "彼は明日来ないと言う。"},
    // 到 with nothing after it is the arrival, 着く.
    {"我们到的时候，会议已经开始了。", "私たちが着く時、会議はもう始まった。"},
    {"他到了。", "彼は着いた。"},
    // 累死了, 热死了: so strong one could die of it, 死にそうだ; 困 alone is sleepy, 被困 trapped.
    {"我累死了。", "私は疲れて死にそうだ。"},
    {"热死了。", "暑くて死にそうだ。"},
    {"我饿死了。", "私はお腹が空いて死にそうだ。"},
    {"他死了。", "彼は死んだ。"},
    {"我困了。", "私は眠くなった。"},
    {"他被困在山里了。", "彼は山に閉じ込められた。"},
    // 给我 and a thing, said straight out, asks for it: ください; not knowing what to do.
    {"给我两杯咖啡。", "二杯のコーヒーをください。"},
    {"我不知道怎么办。", "私はどうすればいいか分からない。"},
    // 去公园散步: the place one goes to and the action one goes for, both with に.
    {"我们一起去公园散步吧。", "一緒に公園に散歩に行こう。"},
    // The one met takes に.
    {"我在车站遇到了他。", "私は駅で彼に出会った。"},
    // 开 of a train or a ship sets it going, 出る; a door opens.
    {"船开了。", "船は出た。"},
    {"门开了。", "ドアは開いた。"},
    // 只好: with no choice but to, 仕方なく.
    {"我只好回家了。", "私は仕方なく家に帰った。"},
    // 这是我第一次: the first time one does it, のは初めてだ.
    {"这是我第一次坐飞机。", "飛行機に乗るのは初めてだ。"},
    // 看起来, 听起来 before a quality: how it looks or sounds, そうだ; before a verb, ようだ.
    {"这个苹果看起来很好吃。", "このりんごはおいしそうだ。"},
    {"听起来不错。", "良さそうだ。"},
    {"他看起来很累。", "彼は疲れているようだ。"},
    // A sentence whose subject is a demonstrative alone, last in the text without a mark, and
    // 不应该: should not, the negation kept.
    {"Lucas 素数测试失败。这不应该发生", "Lucas 素数はテストに失敗します。これは発生してはならない"},
    {"你不应该去。", "行ってはならない。"},
    // 很多 before the noun that opens the clause is many, the subject.
    {"很多人都喜欢这个游戏。", "多くの人はみんなこのゲームが好きだ。"},
    {"但是很多人不知道。", "しかし、多くの人は知らない。"},
    // A 你 left out where the sentence opens is who did what the clause before 的 says.
    {"你说的那家店在哪里？", "あなたが言ったその店はどこにある？"},
    // A verb of going parted from its direction by 了 is the compound (入る); V了V+object once.
    {"门开了，一个老人走了进来。", "ドアは開き、老人は入って来た。"},
    {"她点了点头，什么也没说。", "彼女は頷き、何も言わなかった。"},
    // A quality coming to be, with 下来 or 起来 after it.
    {"教室里安静了下来。", "教室は静かになった。"},
    {"天气冷了起来。", "天気は寒くなった。"},
    // 是对的 and 说得对 of a person: what they say is right.
    {"你是对的。", "あなたの言う通りだ。"},
    {"他说得对。", "彼の言う通りだ。"},
    // A comparison after 得 is said before the verb; 多了 after the quality is by far.
    {"他跑得比我快多了。", "彼は私よりずっと速く走る。"},
    {"她唱得比我好。", "彼女は私より上手に歌う。"},
    {"他跑得比以前快了。", "彼は以前より速く走った。"},
    // A label in quotation marks is a name, not a verb: the action on it, then the next; a help
    // text with it stays polite. 马上 before 就要 is said by もうすぐ.
    {"点击“保存”按钮保存当前文件。", "「保存」ボタンをクリックして現在のファイルを保存します。"},
    {"电影马上就要开始了！", "映画はもうすぐ始まる！"},
    // 前 ending a clause of time is 前に; 在 framing it says nothing; 一个 before a clause and its
    // noun is unsaid, no one's subject.
    {"保存之前请检查一下文件名。", "保存する前に、ファイル名を確認してください。"},
    {"在保存之前，请确认文件名。", "保存する前に、ファイル名を確認してください。"},
    {"门开了，一个穿着红衣服的女孩走了进来。", "ドアは開き、赤い服を着ている女の子は入って来た。"},
    // A side of a thing named before it is the thing's.
    {"他走到窗户旁边。", "彼は窓のそばに歩く。"},
    {"他坐在我旁边。", "彼は私のそばに座る。"},
    // Everyday words of the hand list.
    {"不客气。你没受伤吧？", "どういたしまして。怪我しなかった？"},
    {"是什么样的梦？", "どんな夢ですか？"},
    // What is opened by hand is 開ける, a file 開く.
    {"他打开了箱子。", "彼は箱を開けた。"},
    {"打开文件。", "ファイルを開きます。"},
    // 谁都 before a negation is no one.
    {"谁都不知道明天会发生什么。", "明日何が発生するか誰も知らない。"},
    {"谁都不想去。", "誰も行きたくない。"},
    // Words of a story's narration keep the sentence plain; 出て来る is polite as 出て来ます.
    {"今天比昨天冷得多。", "今日は昨日よりずっと寒い。"},
    {"天渐渐黑了。", "天はだんだん黒になった。"},
    {"窗口会出来。", "ウィンドウは出て来ます。"},
    // The person asked takes に; 你 after a thing said first, with 吧, is told to do it.
    {"你问老师吧。", "先生に聞いて。"},
    {"这个问题你问老师吧。", "この問題は先生に聞いて。"},
    // A word before 着 that holds the verb at its end is cut before it.
    {"很多人在广场上等着。", "多くの人は広場の上で待っている。"},
    // 要 before a verb and 的 names what is to be done to the noun; a wish only of a person.
    {"选择要导出的文件格式。", "エクスポートするファイル形式を選択します。"},
    {"要删除的文件已经不存在。", "削除するファイルはもう存在しません。"},
    {"要使用的布局", "使うレイアウト"},
    {"我要买的东西很贵。", "私が買いたい物はとても高い。"},
    // 已经 with 不 is no longer.
    {"我已经不想去了。", "私はもう行きたくない。"},
    // 工作 after where it is done is working.
    {"她在东京的一家公司工作了三年。", "彼女は東京の会社で三年働いた。"},
    {"我的工作很忙。", "私の仕事はとても忙しい。"},
    // 一家, 一把 before a noun are one shop, one thing, left unsaid.
    {"我们去了一家餐厅。", "私たちはレストランに行った。"},
    // 来 between the means and the verb, and 通过…来, say how it is done.
    {"拖动滑块来调整音量。", "スライダーをドラッグして音量を調整します。"},
    {"你可以通过修改配置文件来改变默认设置。", "設定ファイルを変更することで既定設定を変えられます。"},
    {"我们坐公共汽车来学校。", "私たちはバスに乗って学校に来る。"},
    // 做梦 with its dream between: 夢を見る.
    {"昨天晚上我做了一个奇怪的梦。", "私は昨夜変な夢を見た。"},
    // A count before an adjective and 的 opens the verb's object.
    {"该 HTTP 服务器发送了一个无效的应答报头", "この HTTP サーバーは無効な応答報頭を送信した"},
    // 帮我 with what was done, and the favour itself.
    {"他帮我搬了一下箱子。", "彼は箱を運んでくれた。"},
    {"你能帮我一个忙吗？", "手伝ってくれる？"},
    // A reason between the subject and its verb, or before a comma.
    {"比赛因为下雨取消了。", "試合は雨が降ったので、キャンセルした。"},
    {"他因为生病没来上课。", "彼は病気になったので、授業に来なかった。"},
    {"航班由于天气原因推迟了。", "フライトは天気原因のため、延期した。"},
    {"我因为太累了，所以早早睡了。", "私は疲れすぎたので、早く寝た。"},
    // What moves someone: the one who feels it is the subject.
    {"他说的话让我很感动。", "彼が言ったことに私はとても感動する。"},
    {"妈妈让我去买菜。", "お母さんは私に料理を買いに行かせる。"},
    // Going across or back, then what is done there.
    {"他走过去打开了窗户。", "彼は行って窓を開けた。"},
    {"他跑回来拿东西。", "彼は走って来て物を持つ。"},
    // 在 before 工作 with nothing between is working now.
    {"他还在工作吗？", "彼はまだ働いている？"},
    // 请勿 asks not to; 在 before a time says nothing of its own.
    {"请勿离开控制台", "コンソールを離れないでください"},
    {"更改将在下次启动时生效。", "変更が次回起動するとき、有効になります。"},
    // 越 before the comma and after it.
    {"难度越高，获得的经验值越多。", "難易度が高ければ高いほど、得た経験値は多くなります。"},
    // The time has come; a place word before 有; something alive is there (いる).
    {"时间到了，游戏结束。", "時間になり、ゲームは終わります。"},
    {"前面有怪物。", "前に魔物がいます。"},
    {"森林里有很多危险的怪物。", "森林にたくさんの危険な魔物がいる。"},
    {"村口站着一位老人。", "村の入り口に老人が立っている。"},
    // Only, said after the phrase it limits; a thing that has it done by itself.
    {"此功能仅在专业版中可用。", "この機能はプロ版でのみ利用可能です。"},
    {"只在单词边界匹配模式", "単語境界でのみモードに一致する"},
    {"游戏进度会自动保存。", "ゲーム進行状況は自動保存されます。"},
    // A story: where someone lives, who spoke (in the past), where one is taken back.
    {"很久很久以前，在一个小村庄里住着一位老爷爷。", "昔々、小さい村におじいさんが住んでいる。"},
    {"“你怎么了？”老爷爷问道。", "「どうした？」おじいさんは尋ねた。"},
    {"老爷爷把她带回了家。", "おじいさんは彼女を家に連れて帰った。"},
    {"桌子上留着一封信。", "机の上に一通の手紙が残してある。"},
    {"把文件拖到这里。", "ファイルをここにドラッグします。"},
    // Someone gone, a time passed, what was just done, an urging, what is heard going on.
    {"第二天早上，小女孩不见了。", "翌朝、女の子はいなくなった。"},
    {"我的钥匙不见了。", "私の鍵はなくなった。"},
    {"冬天过去了。", "冬は過ぎ去った。"},
    {"我刚吃完饭。", "私はご飯を食べ終わったところだ。"},
    {"快跑！", "早く走って！"},
    {"快吃吧，菜要凉了。", "早く食べて、料理は涼にする。"},
    {"突然，他听到有人在哭。", "突然、彼は誰かが泣いているのが聞こえた。"},
    {"我看见他走进了房间。", "私は彼が部屋に入ったのを見た。"},
    // 了 after the verb: the clause's own verb, whose object has a modifier.
    {"我收到了朋友的信。", "私は友達の手紙を受け取った。"},
    {"少年受到了老师的表扬。", "少年は先生に褒められた。"},
    // What is heard said; weather to come; done for the one spoken to; about to happen.
    {"听说那家店下周关门。", "その店は来週閉まるそうだ。"},
    {"明天好像要下雨啊。", "明日雨が降るようだよ。"},
    {"看起来很重啊。我帮你拿吧。", "重そうだよ。持ってあげよう。"},
    {"我们快到了。", "私たちはもうすぐ着く。"},
    {"快起床。要迟到了。", "早く起きて。遅刻する。"},
    {"总经理现在在哪里？", "社長は今どこにいますか？"},
    // What the next is done for.
    {"为了不忘记，先记下来吧。", "忘れないように、まず書き留めよう。"},
    {"为了健康，他每天跑步。", "健康のために、彼は毎日走る。"},
    {"这件衣服适合我吗？", "この服は私に合う？"},
    // Doing it to see.
    {"这本书很有意思。你读读看。", "この本はとても面白い。読んでみて。"},
    {"试着和村里的人说话吧。", "村の人と話してみよう。"},
    {"我试着做了一下。", "私はしてみた。"},
    // A little more so.
    {"请再说慢一点。", "もう少しゆっくり言ってください。"},
    {"走快一点！", "もう少し早く歩いて！"},
    // 可以 in a question of one's own doing asks leave; of the one spoken to, whether they can.
    {"我可以进来吗？", "私は入ってもいい？"},
    {"这个可以吃吗？", "これは食べてもいいですか？"},
    {"你可以帮我吗？", "私を手伝える？"},
    {"打倒所有敌人即可通关。", "すべての敵を打倒するとクリアできます。"},
    // What cannot be; done without doing the first; a wish.
    {"他不可能说那种话。", "彼がそのような話を言うはずがない。"},
    {"他不可能在家。", "彼が家にいるはずがない。"},
    {"她什么也没说就走出了房间。", "彼女は何も言わずに部屋を去った。"},
    {"明天要是晴天就好了。", "明日、晴天だといいね。"},
    {"要是你在这里就好了。", "あなたがここにいたらいいのに。"},
    // What someone is told or asked to do; going somewhere to look for what the clause describes.
    {"国王命令士兵们守卫城堡。", "国王は兵士たちに城を守るように命じる。"},
    {"老师要求我们明天交作业。", "先生は私たちに明日宿題を出すように求める。"},
    {"你去森林寻找失踪的孩子。", "森林に失踪した子供を探しに行く。"},
    {"再过五分钟就到了。", "あと五分で着く。"},
    {"先回村子休息吧。", "まず村に帰って休憩しよう。"},
    // 过 before 后 is done first; an activity that sets in; going somewhere, then what is done there.
    {"吃过晚饭之后，他们又出去了。", "晩ご飯を食べた後、彼らはまた出かけた。"},
    {"他笑了起来。", "彼は笑い始めた。"},
    {"他站了起来。", "彼は立った。"},
    {"孩子们跑到院子里玩。", "子供たちは庭に走って遊ぶ。"},
    // 可 before a verb can; before a negation it stresses, and before 的 the two name a quality.
    {"击败敌人可获得经验值。", "敵を破ると経験値を得られます。"},
    {"药草可恢复少量HP。", "薬草は少量HPを回復できます。"},
    // 一定 before a noun; what a thing is made into takes に; 若要 as 要 before a request.
    {"需要一定的时间。", "一定の時間が必要です。"},
    {"他一定会来。", "彼はきっと来る。"},
    {"可以将图片导出为SVG格式。", "画像をSVG形式にエクスポートできます。"},
    {"若要恢复默认值，请单击“重置”按钮。", "既定値を回復するには、「リセット」ボタンをクリックしてください。"},
    {"别边走路边看手机。", "歩きながら携帯電話を見ないで。"},
    {"她边唱边跳。", "彼女は歌いながら跳ねる。"},
    // 得 between a person and a verb must; 或 between verbs one or the other; 已 before a quality now.
    {"我得走了。", "私は行かなければならない。"},
    {"我们得马上开始战斗。", "私たちはすぐに戦闘を始めなければならない。"},
    {"他跑得很快。", "彼はとても速く走る。"},
    {"请先丢掉或卖掉一些道具。", "まずいくつかのアイテムを捨てるか売り払ってください。"},
    {"获取或设置文件名。", "ファイル名を取得又は設定します。"},
    {"背包已满。", "バッグはすでにいっぱいです。"},
    // 不但 said after what it opens, after a subject that may hold 的.
    {"这家店的饺子不但便宜，而且好吃。", "この店の餃子は安いだけでなく、しかも、おいしいです。"},
    {"他不但会说英语，而且会说日语。", "彼は英語を話せるだけでなく、しかも、日本語を話せる。"},
    // 好 alone before the rest agrees; 好的 is yes.
    {"好，出发！", "よし、出発する！"},
    {"好的，我马上去。", "はい、私はすぐに行く。"},
    {"好好学习。", "しっかり勉強します。"},
    // A direction toward the teller before 的 or a time word ends its verb; 等 before a time waits for nothing.
    {"等他醒过来的时候，船已经靠岸了。", "彼が目覚めるとき、船はもう岸に着いた。"},
    {"少年醒来时，天已经亮了。", "少年が目覚めるとき、天はもう明るくなった。"},
    {"选择过去的日期。", "過去の年月日を選択します。"},
    // 再…一遍 once more; 得 opening a sentence must.
    {"请再说一遍。", "もう一度言ってください。"},
    {"得早点睡了。", "早めに寝なければならない。"},
    {"原来是一只猫。", "なんだ、一匹の猫だったのか。"},
    {"原来是这样。", "そういうことか。"},
    // 这么, 那么 before a verb say the way, before a feeling how much; 那么 opening a sentence is then.
    {"别那么说。", "そう言わないで。"},
    {"他这么喜欢你。", "彼はこんなにあなたが好きだ。"},
    {"那么，我们走吧。", "それでは、行こう。"},
    // An action named alone before 时, 前 or 后, as labels say it; not before 的 nor a number.
    {"启动时检查更新", "起動時に更新を確認する"},
    {"覆盖前询问", "上書き前に尋ねる"},
    {"重新启动后生效", "再起動後に有効になる"},
    {"保存文件时发生错误。", "ファイルを保存するとき、誤りが発生します。"},
};

class JapaneseGrammarFormTest : public testing::TestWithParam<Case> {};
class ChineseGrammarFormTest : public testing::TestWithParam<Case> {};

TEST_P(JapaneseGrammarFormTest, Translation) {
    EXPECT_EQ(TranslateUtf8(TestEngine(kJapaneseToChinese), GetParam().source, 932, 936).text,
              GetParam().translation);
}

TEST_P(ChineseGrammarFormTest, Translation) {
    EXPECT_EQ(TranslateUtf8(TestEngine(kChineseToJapanese), GetParam().source, 936, 932).text,
              GetParam().translation);
}

// The same sentence in traditional characters, as Big5, gives the same Japanese.
TEST_P(ChineseGrammarFormTest, TraditionalSource) {
    transfer::CTransferEngine& engine = TestEngine(kChineseToJapanese);
    const std::string traditional = Utf8FromUtf16(
        engine.Tables().Map(transfer::CharMap::SimplifiedToTraditional, Utf16FromUtf8(GetParam().source)));
    EXPECT_EQ(TranslateUtf8(engine, traditional, 950, 932).text, GetParam().translation) << traditional;
}

// Clauses that hold nothing past their opening conjunction or greeting still translate.
TEST(ChineseGrammarForms, ClauseOfAConjunctionAlone) {
    for (const char* source : {"所以。", "但是，", "他来了，所以。", "打印信息并", "删除文件或者", "他来了而且"}) {
        std::string text;
        EXPECT_NO_THROW(text = TranslateUtf8(TestEngine(kChineseToJapanese), source, 936, 932).text) << source;
        EXPECT_FALSE(text.empty()) << source;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, JapaneseGrammarFormTest, testing::ValuesIn(kJapanese));
INSTANTIATE_TEST_SUITE_P(Forms, ChineseGrammarFormTest, testing::ValuesIn(kChinese));

} // namespace
