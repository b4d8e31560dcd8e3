#pragma once
// The game's screen, sounds and input as the menu meets them: controls pressed
// and held per frame, texture dictionaries, frontend sounds, notifications, the
// on-screen keyboard with scripted answers, and a per-frame list of what was
// drawn (rectangles, sprites and texts with their style).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace sim {

class Host;

struct Rgba {
    int r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

struct DrawnRect {
    float x, y, width, height;  // centre and size, in screen units
    Rgba colour;
    bool operator==(const DrawnRect&) const = default;
};

struct DrawnSprite {
    std::string dictionary, name;
    float x, y, width, height, rotation;  // centre, size, degrees
    Rgba colour;
    bool operator==(const DrawnSprite&) const = default;
};

// The text style in force when a text was drawn.
struct TextStyle {
    bool centred = false;
    Rgba colour;
    float scaleX = 1.0f, scaleY = 1.0f;
    bool titleEffect = false;  // the text effect native ran just before this text
    bool operator==(const TextStyle&) const = default;
};

struct DrawnText {
    std::string raw;   // the literal text the game was handed, markup and all
    std::string text;  // the same without the FONT wrapper
    float x, y;        // top-left, or top centre when centred
    TextStyle style;
    bool operator==(const DrawnText&) const = default;
};

using DrawItem = std::variant<DrawnRect, DrawnSprite, DrawnText>;

struct PlayedSound {
    std::uint64_t frame;
    std::string name, set;
    bool operator==(const PlayedSound&) const = default;
};

struct Notification {
    std::uint64_t frame;
    std::string text;
    std::uint64_t ms = 0;  // the host's clock when it was shown
    bool operator==(const Notification&) const = default;
};

// How long the game's objective line shows a notification. The game's own time
// is not documented; three seconds reads like it, and a newer one replaces it.
inline constexpr std::uint64_t kNotificationShownMs = 3000;

struct KeyboardRequest {
    std::uint64_t frame;
    int textType;
    std::string title, initialText;
    int maxLength;
    bool operator==(const KeyboardRequest&) const = default;
};

class Hud {
public:
    // Registers the natives it answers with the host.
    explicit Hud(Host& host);
    // Leaves no-op handlers behind and forgets its game strings, so a host
    // that outlives the Hud never reaches into freed memory.
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // What the frame drew, in drawing order: by default the last frame that ran.
    const std::vector<DrawItem>& Drawn() const;
    const std::vector<DrawItem>& Drawn(std::uint64_t frame) const;  // kept for the last 4 frames
    std::vector<DrawnRect> Rects() const;
    std::vector<DrawnSprite> Sprites() const;
    std::vector<DrawnText> Texts() const;
    // The first text of the last frame whose text (wrapper removed) equals the given one.
    std::optional<DrawnText> FindText(const std::string& text) const;

    // Gamepad controls. A control goes down in the next frame to run and stays
    // down for the given number of frames; it reads as just pressed in its first.
    void PressControl(std::uint32_t control, std::uint64_t frames = 1);
    bool ControlDown(std::uint32_t control, std::uint64_t frame) const;
    bool ControlJustPressed(std::uint32_t control, std::uint64_t frame) const;
    // Controls the trainer disabled, in the last frame.
    std::vector<std::uint32_t> DisabledControls() const;

    // Texture dictionaries load this many frames after their first request
    // (0, the default: at once; -1: never).
    void SetDictionaryLoadFrames(const std::string& dictionary, int frames);
    bool DictionaryLoaded(const std::string& dictionary) const;
    const std::vector<std::string>& DictionaryRequests() const { return requests_; }

    // Sounds, notifications, texture dictionary and keyboard requests: the
    // newest HostOptions::recordsKept at least, oldest first.
    const std::vector<PlayedSound>& Sounds() const { return sounds_; }
    const std::vector<Notification>& Notifications() const { return notifications_; }
    // The notification a player sees now: the newest, for kNotificationShownMs
    // of the host's clock after it was shown; none when it has an empty text.
    std::optional<Notification> NotificationShowing() const;

    // The on-screen keyboard. Each answer serves the next keyboard opened:
    // text after the given frames of typing, or (nullopt) cancelled with no text.
    // With no answer waiting, a keyboard is cancelled at once. Keys given are
    // pressed (down, then up) through the trainer's keyboard handler, as a
    // player types the answer: all but the last while the keyboard is open,
    // the last (the Enter that confirms) as it closes.
    void QueueKeyboardAnswer(std::optional<std::string> text, int afterFrames = 1,
                             std::vector<std::uint32_t> keys = {});
    const std::vector<KeyboardRequest>& KeyboardRequests() const { return keyboards_; }
    // Answers queued that no keyboard has taken yet.
    std::size_t KeyboardAnswersWaiting() const { return answers_.size(); }
    bool KeyboardOpen() const;
    // A player at the keyboard: while on, a keyboard that opens with no answer
    // queued stays open, typing, until AnswerKeyboard (instead of cancelled at once).
    void SetKeyboardWaitsForPlayer(bool on) { waitForPlayer_ = on; }
    // The open keyboard waiting for AnswerKeyboard, if any.
    const KeyboardRequest* KeyboardWaitingForPlayer() const;
    // Answers it (nullopt cancels), cut to its limit: it closes in the next
    // keyboard update, where the keys given go down and up through the
    // trainer's keyboard handler, as typed. False when no keyboard waits.
    bool AnswerKeyboard(std::optional<std::string> text, std::vector<std::uint32_t> keys = {});

    // Game strings (VAR_STRING results, keyboard results) still held.
    std::size_t GameStringCount() const { return strings_.size(); }

    // Game states the menu watches.
    bool pauseMenuActive = false;    // closes the menu
    bool gameplayHintActive = false;

private:
    struct GameString {
        std::uint64_t frame;
        std::string text;
    };
    struct KeyboardAnswer {
        std::optional<std::string> text;
        int afterFrames;
        std::vector<std::uint32_t> keys;
    };
    struct KeyboardSession {
        std::uint64_t openFrame;
        KeyboardAnswer answer;
        std::size_t keysPressed = 0;
        bool waiting = false;  // open until the player answers
        int maxLength = 0;
    };
    struct Press {
        std::uint64_t first, end;  // down in [first, end)
    };

    void Register();
    // Drops what is older than the frames kept, once per new frame.
    void Prune();
    const char* HandOut(std::string text);
    int KeyboardStatus() const;
    // The answer's keys due by now, as the trainer asks how the keyboard is doing.
    void PressTypedKeys();

    Host& host_;
    std::vector<std::uint64_t> hashes_;  // handlers registered, to disarm them at the end
    std::uint64_t prunedFrame_ = 0;

    std::map<std::uint64_t, std::vector<DrawItem>> frames_;
    TextStyle style_;
    bool titleEffectPending_ = false;
    // A deque never moves its elements on push_back / pop_front, so the
    // pointers handed out stay valid until their string is dropped.
    std::deque<GameString> strings_;
    std::optional<std::string> cachedNotification_;

    std::map<std::uint32_t, std::vector<Press>> presses_;
    std::uint64_t disabledFrame_ = 0;
    std::set<std::uint32_t> disabled_;

    std::map<std::string, int> loadFrames_;
    std::map<std::string, std::uint64_t> firstRequest_;
    std::vector<std::string> requests_;

    std::vector<PlayedSound> sounds_;
    std::vector<Notification> notifications_;

    std::deque<KeyboardAnswer> answers_;
    std::optional<KeyboardSession> keyboard_;
    bool waitForPlayer_ = false;
    std::vector<KeyboardRequest> keyboards_;
};

}  // namespace sim
