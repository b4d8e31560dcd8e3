/*
 * Plays the game's side of the screen, sound, control and keyboard natives for a simulated host:
 * handlers record what the trainer asks for and answer from state set beforehand. Text style calls
 * leave state behind that the next drawn text copies, and made strings are handed out as pointers
 * that live for two frames. Nearly everything is keyed by the host's frame number, so presses,
 * loading delays and keyboard answers take effect as frames advance, without a timer. Old draw
 * lists and strings are dropped at the first handled native of a new frame.
 */
#include "hud.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <utility>

#include "records.h"
#include "sim_host.h"

namespace sim {

namespace {

constexpr std::uint64_t kDrawRect = 0x405224591DF02025;
constexpr std::uint64_t kDrawSprite = 0xC9884ECADE94CB34;
constexpr std::uint64_t kTextCentre = 0xBE5261939FBECB8C;
constexpr std::uint64_t kTextColour = 0x50A41AD966910F03;
constexpr std::uint64_t kTextScale = 0x4170B650590B3B00;
constexpr std::uint64_t kTextTitleEffect = 0x1BE39DBAA7263CA5;
constexpr std::uint64_t kVarString = 0xFA925AC00EB830B9;
constexpr std::uint64_t kDisplayText = 0xD79334A4BB99BAD1;
constexpr std::uint64_t kNotifySetText = 0xFA233F8FE190514C;
constexpr std::uint64_t kNotifyStep = 0xE9990552DEC71600;
constexpr std::uint64_t kNotifyShow = 0xDFF0D417277B41F8;
constexpr std::uint64_t kPlaySoundFrontend = 0x67C540AA08E4A6F5;
constexpr std::uint64_t kDisabledControlJustPressed = 0x91AEF906BCA88877;
constexpr std::uint64_t kDisabledControlPressed = 0xE2587F8CBBD87B1D;
constexpr std::uint64_t kControlJustPressed = 0x580417101DDB492F;
constexpr std::uint64_t kControlPressed = 0xF3A21BCD95725A4A;
constexpr std::uint64_t kDisableControlAction = 0xFE99B66D079CF6BC;
constexpr std::uint64_t kTextureDictLoaded = 0x54D6900929CCF162;
constexpr std::uint64_t kRequestTextureDict = 0xC1BA29DF5631B0F8;
constexpr std::uint64_t kDisplayKeyboard = 0x044131118D8DB3CD;
constexpr std::uint64_t kUpdateKeyboard = 0x37DF360F235A3893;
constexpr std::uint64_t kKeyboardResult = 0xAFB4CF58A4A292B1;
constexpr std::uint64_t kPauseMenuActive = 0x535384D6067BA42E;
constexpr std::uint64_t kGameplayHintActive = 0x2E04AB5FEE042D4A;
constexpr std::uint64_t kStopGameplayHint = 0x1BCEC33D54CFCA8A;
constexpr std::uint64_t kCinematicButtonActive = 0xB90411F480457A6C;

// The kind, argument 0 of the string native, decides where the text lies: argument 2 for kind 10,
// argument 3 for kind 42.
constexpr int kVarStringLiteral = 10;
constexpr int kVarStringColour = 42;

// Counts the current frame: in frame 10 the lists of frames 7 to 10 are still there.
constexpr std::uint64_t kFramesKept = 4;        // draw lists
constexpr std::uint64_t kStringFramesKept = 2;  // the frame a string is made in and the next
constexpr std::uint64_t kPressFramesKept = 4;

constexpr int kKeyboardTyping = 0;
constexpr int kKeyboardDone = 1;
constexpr int kKeyboardCancelled = 2;

// The game's keyboard takes no more characters than its limit.
void CutToLimit(std::optional<std::string>& text, int maxLength) {
    // A limit of zero or less cuts nothing. The length is counted in bytes.
    if (text && maxLength > 0 && text->size() > static_cast<std::size_t>(maxLength))
        text->resize(static_cast<std::size_t>(maxLength));
}

// A null text reads as empty: the trainer passing one is its own bug, and the
// recorded call shows it.
std::string Str(const NativeCall& c, std::size_t i) {
    const char* t = c.Text(i);
    return t != nullptr ? std::string(t) : std::string();
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    // The casts are needed because toupper is undefined for negative char values, which bytes
    // above 127 can be.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != std::toupper(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The menu wraps every text in a FONT tag for face and colour; what it says
// is what lies inside.
std::string WithoutFontWrapper(std::string_view raw) {
    // "<FONT FACE='x'>Hi</FONT>" gives "Hi". An opening tag without its '>' swallows the whole
    // text, and the closing tag is removed whether or not an opening one was found.
    if (StartsWithNoCase(raw, "<FONT")) {
        const auto close = raw.find('>');
        raw.remove_prefix(close == std::string_view::npos ? raw.size() : close + 1);
    }
    constexpr std::string_view kEnd = "</FONT>";
    if (raw.size() >= kEnd.size() && StartsWithNoCase(raw.substr(raw.size() - kEnd.size()), kEnd))
        raw.remove_suffix(kEnd.size());
    return std::string(raw);
}

Rgba ColourAt(const NativeCall& c, std::size_t first) {
    return Rgba{c.Int(first), c.Int(first + 1), c.Int(first + 2), c.Int(first + 3)};
}

// Copies the items of one type out of a mixed draw list, keeping the order they were drawn in.
template <typename T>
std::vector<T> OfKind(const std::vector<DrawItem>& items) {
    std::vector<T> out;
    for (const auto& item : items)
        if (const auto* p = std::get_if<T>(&item)) out.push_back(*p);
    return out;
}

}  // namespace

// The handlers capture this object's address, so it must stay in place while they are installed,
// and the host must outlive it.
Hud::Hud(Host& host) : host_(host) { Register(); }

Hud::~Hud() {
    // Empty handlers replace the ones that capture this object, so a later native call cannot
    // reach it once it is gone. The strings are withdrawn from the host while their pointers still
    // hold.
    for (const auto hash : hashes_) host_.OnNative(hash, [](NativeCall&) {});
    for (const auto& s : strings_) host_.ForgetGameString(s.text.c_str());
}

void Hud::Register() {
    // Installs a handler and notes its hash for the destructor. Pruning runs before the handler,
    // so what the handler adds always belongs to a frame that has already been tidied.
    const auto on = [this](std::uint64_t hash, std::function<void(NativeCall&)> handler) {
        hashes_.push_back(hash);
        host_.OnNative(hash, [this, handler = std::move(handler)](NativeCall& c) {
            Prune();
            handler(c);
        });
    };

    on(kDrawRect, [this](NativeCall& c) {
        frames_[host_.Frame()].push_back(
            DrawnRect{c.Float(0), c.Float(1), c.Float(2), c.Float(3), ColourAt(c, 4)});
    });
    on(kDrawSprite, [this](NativeCall& c) {
        frames_[host_.Frame()].push_back(DrawnSprite{Str(c, 0), Str(c, 1), c.Float(2), c.Float(3), c.Float(4),
                                                     c.Float(5), c.Float(6), ColourAt(c, 7)});
    });

    // Centring, colour and scale stay in force until set again, while the title effect below is
    // used up by one text.
    on(kTextCentre, [this](NativeCall& c) { style_.centred = c.Bool(0); });
    on(kTextColour, [this](NativeCall& c) { style_.colour = ColourAt(c, 0); });
    on(kTextScale, [this](NativeCall& c) {
        style_.scaleX = c.Float(0);
        style_.scaleY = c.Float(1);
    });
    on(kTextTitleEffect, [this](NativeCall&) { titleEffectPending_ = true; });

    on(kVarString, [this](NativeCall& c) {
        switch (c.Int(0)) {
            case kVarStringLiteral: c.ReturnPointer(HandOut(Str(c, 2))); break;
            case kVarStringColour: c.ReturnPointer(HandOut(Str(c, 3))); break;
            default: break;  // a kind the menu does not use: null, so misuse shows
        }
    });
    // Tells the host which arguments are texts. Argument 2 counts as one only for kind 10, since
    // kind 42 has its text in another place.
    host_.SetTextSlots(kVarString, [](const NativeCall& c) {
        return std::vector<bool>{false, true, c.Int(0) == kVarStringLiteral};
    });

    on(kDisplayText, [this](NativeCall& c) {
        // The style is copied at the moment of drawing, so later style calls leave this record
        // alone. Both the raw text and the one without its tag are kept.
        DrawnText t{Str(c, 0), {}, c.Float(1), c.Float(2), style_};
        t.text = WithoutFontWrapper(t.raw);
        // Reading and clearing in one step makes a title effect call mark just the next text.
        t.style.titleEffect = std::exchange(titleEffectPending_, false);
        frames_[host_.Frame()].push_back(std::move(t));
    });

    on(kNotifySetText, [this](NativeCall& c) { cachedNotification_ = Str(c, 0); });
    on(kNotifyStep, [](NativeCall&) {});
    on(kNotifyShow, [this](NativeCall&) {
        // The cached text is used up: showing again without setting one shows nothing
        // worth reading, which a test then sees as an empty notification.
        notifications_.push_back(Notification{host_.Frame(), cachedNotification_.value_or(""), host_.NowMs()});
        KeepNewest(notifications_, host_.Options().recordsKept);
        cachedNotification_.reset();
    });

    on(kPlaySoundFrontend, [this](NativeCall& c) {
        sounds_.push_back(PlayedSound{host_.Frame(), Str(c, 0), Str(c, 1)});
        KeepNewest(sounds_, host_.Options().recordsKept);
    });

    // Both handlers take the control from argument 1 and ignore argument 0. The disabled and the
    // plain queries share them, so disabling a control does not hide its presses here.
    const auto justPressed = [this](NativeCall& c) { c.ReturnBool(ControlJustPressed(c.U32(1), host_.Frame())); };
    const auto pressed = [this](NativeCall& c) { c.ReturnBool(ControlDown(c.U32(1), host_.Frame())); };
    on(kDisabledControlJustPressed, justPressed);
    on(kControlJustPressed, justPressed);
    on(kDisabledControlPressed, pressed);
    on(kControlPressed, pressed);
    on(kDisableControlAction, [this](NativeCall& c) {
        // The set covers one frame: the first disabling call of a new frame empties what earlier
        // frames left.
        if (disabledFrame_ != host_.Frame()) {
            disabled_.clear();
            disabledFrame_ = host_.Frame();
        }
        disabled_.insert(c.U32(1));
    });

    on(kTextureDictLoaded, [this](NativeCall& c) { c.ReturnBool(DictionaryLoaded(Str(c, 0))); });
    on(kRequestTextureDict, [this](NativeCall& c) {
        std::string dict = Str(c, 0);
        // Only the first request sets the start of loading, so asking again every frame does not
        // put the end off. The name is copied here and moved afterwards, so this order matters.
        firstRequest_.try_emplace(dict, host_.Frame());
        requests_.push_back(std::move(dict));
        KeepNewest(requests_, host_.Options().recordsKept);
    });

    on(kDisplayKeyboard, [this](NativeCall& c) {
        keyboards_.push_back(KeyboardRequest{host_.Frame(), c.Int(0), Str(c, 1), Str(c, 3), c.Int(7)});
        KeepNewest(keyboards_, host_.Options().recordsKept);
        KeyboardAnswer answer{std::nullopt, 0, {}};  // nobody to type: cancelled at once
        const bool queued = !answers_.empty();
        if (queued) {
            answer = std::move(answers_.front());
            answers_.pop_front();
        }
        // A queued answer can only be cut now, as the limit comes with the call that opens the
        // keyboard.
        CutToLimit(answer.text, c.Int(7));
        keyboard_ = KeyboardSession{host_.Frame(), std::move(answer)};
        // The keyboard stays open for AnswerKeyboard only when no answer was queued and waiting is
        // switched on; otherwise the empty default ends it as cancelled.
        keyboard_->waiting = !queued && waitForPlayer_;
        keyboard_->maxLength = c.Int(7);
    });
    on(kUpdateKeyboard, [this](NativeCall& c) {
        // Keys go down before the status is worked out, so the last one is already pressed when
        // the caller learns that typing has ended.
        PressTypedKeys();
        c.ReturnInt(KeyboardStatus());
    });
    on(kKeyboardResult, [this](NativeCall& c) {
        // The done status implies that a text is present, which the dereference relies on. In the
        // other states no result is set.
        if (KeyboardStatus() == kKeyboardDone) c.ReturnPointer(HandOut(*keyboard_->answer.text));
    });

    on(kPauseMenuActive, [this](NativeCall& c) { c.ReturnBool(pauseMenuActive); });
    on(kGameplayHintActive, [this](NativeCall& c) { c.ReturnBool(gameplayHintActive); });
    on(kStopGameplayHint, [this](NativeCall&) { gameplayHintActive = false; });
    on(kCinematicButtonActive, [](NativeCall&) {});
}

void Hud::Prune() {
    const std::uint64_t frame = host_.Frame();
    // One pass per frame is enough, since entries only age when the frame changes.
    if (frame == prunedFrame_) return;
    prunedFrame_ = frame;
    std::erase_if(frames_, [frame](const auto& entry) { return entry.first + kFramesKept <= frame; });
    // Strings are queued in frame order, so the loop can stop at the first young one. One made in
    // frame 10 is good in 10 and 11 and goes in 12; the host must forget its pointer before the
    // pop frees it.
    while (!strings_.empty() && strings_.front().frame + kStringFramesKept <= frame) {
        host_.ForgetGameString(strings_.front().text.c_str());
        strings_.pop_front();
    }
}

// The pointer leads into the stored string itself, and a short string keeps its characters inside
// the object. The container must therefore leave its elements in place when it grows at the back
// or loses its front.
const char* Hud::HandOut(std::string text) {
    const char* p = strings_.emplace_back(GameString{host_.Frame(), std::move(text)}).text.c_str();
    host_.RegisterGameString(p);
    return p;
}

const std::vector<DrawItem>& Hud::Drawn() const { return Drawn(host_.Frame()); }

const std::vector<DrawItem>& Hud::Drawn(std::uint64_t frame) const {
    static const std::vector<DrawItem> kNothing;
    const auto it = frames_.find(frame);
    // A frame without drawings and one already pruned look alike: both give the shared empty list.
    return it != frames_.end() ? it->second : kNothing;
}

std::vector<DrawnRect> Hud::Rects() const { return OfKind<DrawnRect>(Drawn()); }
std::vector<DrawnSprite> Hud::Sprites() const { return OfKind<DrawnSprite>(Drawn()); }
std::vector<DrawnText> Hud::Texts() const { return OfKind<DrawnText>(Drawn()); }

// Compares the whole text without its FONT tag, in the current frame only, and returns the first
// match in drawing order.
std::optional<DrawnText> Hud::FindText(const std::string& text) const {
    for (const auto& item : Drawn())
        if (const auto* t = std::get_if<DrawnText>(&item); t != nullptr && t->text == text) return *t;
    return std::nullopt;
}

// A press starts in the next frame: in frame 10 with two frames it covers 11 and 12, and its end,
// 13, is no longer part of it. Zero frames adds no press. Ended presses stay a little longer, so
// recent frames can still be asked about.
void Hud::PressControl(std::uint32_t control, std::uint64_t frames) {
    const std::uint64_t now = host_.Frame();
    auto& presses = presses_[control];
    std::erase_if(presses, [now](const Press& p) { return p.end + kPressFramesKept <= now; });
    if (frames > 0) presses.push_back(Press{now + 1, now + 1 + frames});
}

bool Hud::ControlDown(std::uint32_t control, std::uint64_t frame) const {
    const auto it = presses_.find(control);
    if (it == presses_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [frame](const Press& p) { return p.first <= frame && frame < p.end; });
}

bool Hud::ControlJustPressed(std::uint32_t control, std::uint64_t frame) const {
    // Presses that touch or overlap make one hold, pressed once.
    return ControlDown(control, frame) && (frame == 0 || !ControlDown(control, frame - 1));
}

std::vector<std::uint32_t> Hud::DisabledControls() const {
    // Without a disabling call in this frame the set still holds an older frame's controls, so it
    // must not be returned.
    if (disabledFrame_ != host_.Frame()) return {};
    return {disabled_.begin(), disabled_.end()};
}

// Zero means loaded in the frame of the first request, and a negative number means it does not
// load at all.
void Hud::SetDictionaryLoadFrames(const std::string& dictionary, int frames) { loadFrames_[dictionary] = frames; }

bool Hud::DictionaryLoaded(const std::string& dictionary) const {
    const auto requested = firstRequest_.find(dictionary);
    if (requested == firstRequest_.end()) return false;
    const auto delay = loadFrames_.find(dictionary);
    const int frames = delay != loadFrames_.end() ? delay->second : 0;
    if (frames < 0) return false;
    // Requested first in frame 5 with a delay of 3, a dictionary is loaded from frame 8 on.
    // Negative delays have to be gone by now, as the cast would turn them into huge numbers.
    return host_.Frame() >= requested->second + static_cast<std::uint64_t>(frames);
}

// Answers are used in the order queued, one for each keyboard opened. No text means the player
// cancels, and a negative delay counts as none.
void Hud::QueueKeyboardAnswer(std::optional<std::string> text, int afterFrames, std::vector<std::uint32_t> keys) {
    answers_.push_back(KeyboardAnswer{std::move(text), std::max(afterFrames, 0), std::move(keys)});
}

void Hud::PressTypedKeys() {
    if (!keyboard_) return;
    const std::vector<std::uint32_t>& keys = keyboard_->answer.keys;
    // While the keyboard is open the last key is held back, so of three keys two are pressed
    // during typing and the third once it has ended. The count kept in the session stops a key
    // from being pressed twice.
    const std::size_t due = KeyboardOpen() && !keys.empty() ? keys.size() - 1 : keys.size();
    for (; keyboard_->keysPressed < due; ++keyboard_->keysPressed) {
        host_.KeyDown(keys[keyboard_->keysPressed]);
        host_.KeyUp(keys[keyboard_->keysPressed]);
    }
}

int Hud::KeyboardStatus() const {
    // Nothing open reads as cancelled, so a caller polling for the end stops.
    if (!keyboard_) return kKeyboardCancelled;
    if (KeyboardOpen()) return kKeyboardTyping;
    // The status is worked out anew on each call, so a finished keyboard keeps reporting its end
    // until another one is opened.
    return keyboard_->answer.text ? kKeyboardDone : kKeyboardCancelled;
}

bool Hud::KeyboardOpen() const {
    // Opened in frame 20 with a delay of 3, it is open in frames 20 to 22 and ended from 23.
    // Waiting for a player overrides the count.
    return keyboard_ && (keyboard_->waiting || host_.Frame() < keyboard_->openFrame +
                                                                  static_cast<std::uint64_t>(keyboard_->answer.afterFrames));
}

const KeyboardRequest* Hud::KeyboardWaitingForPlayer() const {
    // The newest record belongs to the open session, because the opening native adds both. The
    // pointer leads into the records, so use it before another keyboard is opened.
    return keyboard_ && keyboard_->waiting && !keyboards_.empty() ? &keyboards_.back() : nullptr;
}

// Ends the waiting keyboard at once, since the delay is zero and its opening frame has been
// reached. If none is waiting, the answer is dropped and false returned.
bool Hud::AnswerKeyboard(std::optional<std::string> text, std::vector<std::uint32_t> keys) {
    if (KeyboardWaitingForPlayer() == nullptr) return false;
    CutToLimit(text, keyboard_->maxLength);
    keyboard_->answer = KeyboardAnswer{std::move(text), 0, std::move(keys)};
    keyboard_->waiting = false;
    return true;
}

std::optional<Notification> Hud::NotificationShowing() const {
    if (notifications_.empty()) return std::nullopt;
    const Notification& newest = notifications_.back();
    // Only the newest notification counts: an empty one hides an older one that would still have
    // time left. Its time runs on the host's clock, not in frames.
    if (newest.text.empty() || host_.NowMs() >= newest.ms + kNotificationShownMs) return std::nullopt;
    return newest;
}

}  // namespace sim
