/*
 * Ties each sound code to the name of its clip file. An enumerator's number is a position in the
 * matching file table, and ClipFile turns the code into the name by that position alone. Adding a
 * sound therefore touches the enumeration, the count, the file table and the closing assertion
 * together.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace medal {

// Music tracks; a value indexes the sound manager's music clips.
enum class BGM_Code : int {
    プッシャー = 0,
    クルーン = 1,
    PMC = 2,
    JPC = 3,
    SJPC = 4,
    PMJPC1 = 5,
    PMJPC2 = 6,
    ビンゴandオルヴェル = 7,
    フィーバー1 = 8,
    フィーバー2 = 9,
    JP払い出し1 = 10,
    ストライクボーナスチャンス = 11,
    ストライクメイン1 = 12,
    ストライクメイン2 = 13,
    オーバーカムメイン = 14,
    ラッシュチャンス = 15,
    // Second payout track, six away from JP払い出し1 (10), so it cannot be reached by adding one to
    // that code.
    JP払い出し2 = 16,
    ビデオスロットメイン = 17,
    フリースピン = 18,
    ビッグWIN = 19,
};

// Sound effects; a value indexes the sound manager's effect clips.
enum class SE_Code : int {
    JPポケット = 0,
    JPファンファーレ = 1,
    メダルゲット = 2,
    ペイアウト = 3,
    ファンファーレ = 4,
    JP抽選終了ファンファーレ = 5,
    チェッカー = 6,
    リール停止 = 7,
    ポケットイン = 8,
    JPCポケットイン = 9,
    メダル発射 = 10,
    ステップアップ = 11,
    メッセージ1 = 12,
    WINカウントアップ = 13,
    ボール追加 = 14,
    トレジャー獲得 = 15,
    JPイントロ = 16,
    フィーバー突入 = 17,
    ビンゴファンファーレ = 18,
    ボタン = 19,
    購入 = 20,
    ダイレクトWIN = 21,
    ゲームスタート = 22,
    フィーバー終了ジングル = 23,
    ボール発射 = 24,
    ボール弾き = 25,
    ブロック破壊 = 26,
    ゲームスタート2 = 27,
    ボールアウト = 28,
    無敵 = 29,
    無敵終了 = 30,
    バンパー2 = 31,
    // 配当1 to 配当3 run without a gap and map to the small, medium and large win files, in that
    // order.
    配当1 = 32,
    配当2 = 33,
    配当3 = 34,
    ビッグWIN終了 = 35,
    スキャッター = 36,
    フリースピン1 = 37,
    フリースピン2 = 38,
};

inline constexpr std::size_t BGM_COUNT = 20;
inline constexpr std::size_t SE_COUNT = 39;

// Clip file names under the sounds folder, indexed by code value. The build-time generator writes
// exactly these files and the game loads them by the same names, so this table is their contract.
inline constexpr std::array<std::string_view, BGM_COUNT> BGM_CLIP_FILES = {
    "bgm_pusher.wav",
    "bgm_clun_chance.wav",
    "bgm_premium_chance.wav",
    "bgm_jackpot_chance.wav",
    "bgm_super_jackpot_chance.wav",
    "bgm_premium_jackpot_1.wav",
    "bgm_premium_jackpot_2.wav",
    "bgm_bingo_orvel.wav",
    "bgm_fever_1.wav",
    "bgm_fever_2.wav",
    "bgm_jackpot_payout_1.wav",
    "bgm_strike_bonus_chance.wav",
    "bgm_strike_1.wav",
    "bgm_strike_2.wav",
    "bgm_overcome.wav",
    "bgm_rush_chance.wav",
    "bgm_jackpot_payout_2.wav",
    "bgm_video_slot.wav",
    "bgm_free_spins.wav",
    "bgm_big_win.wav",
};

// Too many names fail to compile, but too few compile and leave empty names at the end, so count
// them when adding one.
inline constexpr std::array<std::string_view, SE_COUNT> SE_CLIP_FILES = {
    "se_jp_pocket.wav",
    "se_jp_fanfare.wav",
    "se_medal_get.wav",
    "se_payout.wav",
    "se_fanfare.wav",
    "se_jp_lottery_end_fanfare.wav",
    "se_checker.wav",
    "se_reel_stop.wav",
    "se_pocket_in.wav",
    "se_jpc_pocket_in.wav",
    "se_medal_shot.wav",
    "se_step_up.wav",
    "se_message_1.wav",
    "se_win_count_up.wav",
    "se_ball_added.wav",
    "se_treasure_won.wav",
    "se_jp_intro.wav",
    "se_fever_start.wav",
    "se_bingo_fanfare.wav",
    "se_button.wav",
    "se_purchase.wav",
    "se_direct_win.wav",
    "se_game_start.wav",
    "se_fever_end_jingle.wav",
    "se_ball_shot.wav",
    "se_ball_bounce.wav",
    "se_block_break.wav",
    "se_game_start_2.wav",
    "se_ball_out.wav",
    "se_invincible.wav",
    "se_invincible_end.wav",
    "se_bumper_2.wav",
    "se_win_small.wav",
    "se_win_medium.wav",
    "se_win_large.wav",
    "se_big_win_end.wav",
    "se_scatter.wav",
    "se_free_spins_1.wav",
    "se_free_spins_2.wav",
};

// Does no range check, so the code must be a named enumerator. For example, PMJPC2 is 6 and gives
// bgm_premium_jackpot_2.wav. The view points at a string literal and stays valid for the whole
// run.
constexpr std::string_view ClipFile(BGM_Code code) {
    return BGM_CLIP_FILES[static_cast<std::size_t>(code)];
}

constexpr std::string_view ClipFile(SE_Code code) {
    return SE_CLIP_FILES[static_cast<std::size_t>(code)];
}

// Checks only that the last enumerator matches the count: ビッグWIN is 19, and 19 + 1 = 20. The order
// of the file names is not covered.
static_assert(static_cast<std::size_t>(BGM_Code::ビッグWIN) + 1 == BGM_COUNT);
static_assert(static_cast<std::size_t>(SE_Code::フリースピン2) + 1 == SE_COUNT);

}  // namespace medal
