/*
 * Keeps the text as an encoded string and turns it into characters whenever it is edited. Text
 * comes in by two routes: SetText filters a whole value, and OnUpdateSelected applies one frame's
 * typing to a working copy. Both store the result in mText, refresh the label and only then tell
 * onValueChanged. The focus flag brackets an edit: activation remembers the text as it was, and
 * ending the edit clears the flag and reports through onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cstring>

#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters as far as names go: ASCII letters and every character beyond ASCII but controls.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || c >= 0xC0; }
// Only ASCII letters change case, by the fixed distance of 32 ('a' 97 to 'A' 65); other letters
// pass unchanged.
char32_t Upper(char32_t c) { return c >= U'a' && c <= U'z' ? c - 32 : c; }
char32_t Lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + 32 : c; }

}  // namespace

// Typing adds and removes only at the end, so the caret's index equals the number of characters.
int InputField::caretPosition() const { return TextGenerator::CharacterLength(mText); }

void InputField::SetCharacterLimit(int limit) {
    mCharacterLimit = limit < 0 ? 0 : limit;
    // Setting the text again cuts it to the new limit: "hello" under a limit of 3 becomes "hel",
    // and listeners hear of it.
    SetText(mText, true);
}

// Standard and Autocorrected leave the line type alone, while the other presets force a single
// line. The text already held is not filtered here; the new rules meet it at the next SetText.
void InputField::SetContentType(ContentType type) {
    mContentType = type;
    switch (type) {
        case ContentType::Standard:
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            mInputType = InputType::AutoCorrect;
            mValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::Integer;
            break;
        case ContentType::DecimalNumber:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::Decimal;
            break;
        case ContentType::Alphanumeric:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::Alphanumeric;
            break;
        case ContentType::Name:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::Name;
            break;
        case ContentType::EmailAddress:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Standard;
            mValidation = CharacterValidation::EmailAddress;
            break;
        case ContentType::Password:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Password;
            mValidation = CharacterValidation::None;
            break;
        case ContentType::Pin:
            mLineType = LineType::SingleLine;
            mInputType = InputType::Password;
            mValidation = CharacterValidation::Integer;
            break;
        case ContentType::Custom: break;
    }
    UpdateLabel();
}

void InputField::SetLineType(LineType type) {
    mLineType = type;
    // The other presets imply a single line, so a multi-line type turns them into Custom. Their
    // input type and validation stay in force.
    if (type != LineType::SingleLine && mContentType != ContentType::Standard && mContentType != ContentType::Autocorrected)
        mContentType = ContentType::Custom;
}

void InputField::SetInputType(InputType type) {
    mInputType = type;
    mContentType = ContentType::Custom;
    UpdateLabel();
}

// Applies to characters that arrive later, so the label needs no refresh. Custom keeps contentType
// from naming a preset that no longer matches.
void InputField::SetCharacterValidation(CharacterValidation validation) {
    mValidation = validation;
    mContentType = ContentType::Custom;
}

void InputField::SetAsteriskChar(char32_t c) {
    mAsterisk = c;
    UpdateLabel();
}

void InputField::SetTextComponent(Text* text) {
    mTextComponent = Ref<Text>(text);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    mPlaceholder = Ref<Graphic>(graphic);
    UpdateLabel();
}

// Judges one character against the text before it and returns it, perhaps with its case changed,
// or 0 to refuse it.
char32_t InputField::Validate(const std::u32string& text, int pos, char32_t ch) const {
    switch (mValidation) {
        case CharacterValidation::None: return ch;
        case CharacterValidation::Integer:
            if (IsDigit(ch)) return ch;
            // A minus is taken only as the first character: "-5" passes, but in "5-" it comes at
            // index 1 and is refused.
            if (ch == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            return 0;
        case CharacterValidation::Decimal:
            if (IsDigit(ch)) return ch;
            if (ch == U'-' && pos == 0 && text.find(U'-') == std::u32string::npos) return ch;
            // Point and comma share one allowance, so after "1.5" neither is accepted.
            if ((ch == U'.' || ch == U',') && text.find(U'.') == std::u32string::npos &&
                text.find(U',') == std::u32string::npos)
                return ch;
            return 0;
        case CharacterValidation::Alphanumeric: return IsDigit(ch) || IsAsciiLetter(ch) ? ch : 0;
        case CharacterValidation::Name: {
            // The start counts as following a space, so each word gets a capital and the rest
            // small letters: "jOHN sMITH" becomes "John Smith".
            char32_t prev = pos > 0 ? text[static_cast<size_t>(pos - 1)] : U' ';
            if (IsLetter(ch)) return prev == U' ' ? Upper(ch) : Lower(ch);
            // One apostrophe per text, and only after a letter. The letter after it is not at a
            // word start, so "o'brien" gives "O'brien".
            if (ch == U'\'' && pos > 0 && prev != U' ' && prev != U'\'' && text.find(U'\'') == std::u32string::npos)
                return ch;
            if (ch == U' ' && pos > 0 && prev != U' ' && prev != U'\'') return ch;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(ch) || IsAsciiLetter(ch)) return ch;
            if (ch == U'@') return text.find(U'@') == std::u32string::npos ? ch : 0;
            // The range test must come first: strchr narrows its argument to char, so U+0121 would
            // otherwise match '!' (0x21).
            if (ch < 0x80 && std::strchr("!#$%&'*+-/=?^_`{|}~", static_cast<int>(ch))) return ch;
            if (ch == U'.') {
                // The start counts as a dot, which refuses a leading dot as well as a doubled one:
                // "a..b" becomes "a.b".
                char32_t prev = pos > 0 ? text[static_cast<size_t>(pos - 1)] : U'.';
                return prev != U'.' ? ch : 0;
            }
            return 0;
        }
    }
    return ch;
}

// Adds one character to the caller's buffer, or returns false and leaves the buffer as it was. The
// field itself is not touched, so the caller must store the result.
bool InputField::Append(std::u32string& text, char32_t ch) const {
    if (mCharacterLimit > 0 && static_cast<int>(text.size()) >= mCharacterLimit) return false;
    if (ch == U'\n' && mLineType != LineType::MultiLineNewline) return false;
    if (ch == U'\t' && mLineType == LineType::SingleLine) return false;
    if (ch < 0x20 && ch != U'\n' && ch != U'\t') return false;
    int pos = static_cast<int>(text.size());
    char32_t c = Validate(text, pos, ch);
    // The callback sees only characters that passed Validate, and its replacement is not validated
    // again. The index counts characters, not bytes of the encoded string.
    if (c && onValidateInput) c = onValidateInput(TextGenerator::Encode(text), pos, c);
    if (!c) return false;
    text.push_back(c);
    return true;
}

// The value may be mText itself, as in SetCharacterLimit, so it is decoded into a separate buffer
// before mText is assigned. Refused characters are dropped and the rest kept: "12a3" under Integer
// validation becomes "123".
void InputField::SetText(const std::string& value, bool sendCallback) {
    std::u32string in = TextGenerator::Decode(value);
    std::u32string out;
    if (mValidation != CharacterValidation::None || onValidateInput) {
        for (char32_t c : in) Append(out, c);
    } else {
        for (char32_t c : in) {
            if (mCharacterLimit > 0 && static_cast<int>(out.size()) >= mCharacterLimit) break;
            if (mLineType == LineType::SingleLine && (c == U'\n' || c == U'\t')) continue;
            out.push_back(c);
        }
    }
    std::string text = TextGenerator::Encode(out);
    // Compared after filtering, so a value that shrinks to the current text causes no event.
    if (text == mText) return;
    mText = text;
    UpdateLabel();
    if (sendCallback) onValueChanged.Invoke(mText);
}

void InputField::UpdateLabel() {
    if (Text* label = mTextComponent.get()) {
        if (mInputType == InputType::Password) {
            // One asterisk per character rather than per byte; mText keeps the real text.
            std::u32string stars(static_cast<size_t>(TextGenerator::CharacterLength(mText)), mAsterisk);
            label->SetText(TextGenerator::Encode(stars));
        } else {
            label->SetText(mText);
        }
    }
    if (Graphic* p = mPlaceholder.get()) p->SetEnabled(mText.empty());
}

void InputField::ActivateInputField() {
    // A second activation during an edit must not get past here, or it would overwrite
    // mOriginalText and escape would restore half-edited text.
    if (!isActiveAndEnabled() || !IsInteractable() || mFocused) return;
    mFocused = true;
    mOriginalText = mText;
}

void InputField::DeactivateInputField() {
    if (!mFocused) return;
    // Cleared before the event, so a listener that deactivates the field again does not raise
    // onEndEdit twice.
    mFocused = false;
    onEndEdit.Invoke(mText);
}

void InputField::EndEdit(bool cancelled) {
    // Restored before the edit ends, so onEndEdit receives the original text.
    if (cancelled) SetText(mOriginalText, true);
    DeactivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    if (!mFocused) ActivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!mFocused) return;
    const std::string& typed = Input::inputString();
    if (typed.empty()) return;
    eventData.Use();
    std::u32string text = TextGenerator::Decode(mText);
    bool changed = false;
    // Commits the working copy. Typing is gathered, so "abc" in one frame raises one
    // onValueChanged, and a letter typed and deleted at once raises none.
    auto flush = [&] {
        if (!changed) return;
        changed = false;
        std::string now = TextGenerator::Encode(text);
        if (now == mText) return;
        mText = now;
        UpdateLabel();
        onValueChanged.Invoke(mText);
    };
    for (char32_t c : TextGenerator::Decode(typed)) {
        // onValidateInput runs inside this loop and may end the edit, after which the remaining
        // characters are dropped.
        if (!mFocused) break;
        if (c == U'\x1b') {
            // Committing first also resets `changed`; otherwise the flush after the loop would
            // write the working copy over the restored text.
            flush();
            EndEdit(true);
            break;
        }
        if (c == U'\r' || (c == U'\n' && mLineType != LineType::MultiLineNewline)) {
            flush();
            EndEdit(false);
            break;
        }
        // Placed after escape and return, so that both still end the edit of a read-only field.
        if (mReadOnly) continue;
        // Handled before Append, which refuses control characters. On empty text it does nothing.
        if (c == U'\b') {
            if (!text.empty()) {
                text.pop_back();
                changed = true;
            }
            continue;
        }
        if (Append(text, c)) changed = true;
    }
    flush();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // The edit ends before the base class is disabled, so onEndEdit is still raised for it.
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace engine
