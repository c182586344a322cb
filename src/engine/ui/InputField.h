#pragma once
// A field of editable text. It takes typing while it is focused: selecting it (a press on it, or
// Select) focuses it, a click or "Submit" on it focuses it again, and losing the selection
// unfocuses it. Typing arrives through the event system: the frame's typed text (Input.h) goes to
// the selected object's update-selected handler, so keys reach the field the way a keyboard
// would. Typed characters are appended at the end; '\b' removes the last character; the return
// key ends the edit of a single-line field (a new line in a MultiLineNewline field); escape puts
// back the text the edit began with and ends it. Each character passes the character limit (in
// characters, 0: none), the content type's validation and onValidateInput (which may replace it,
// or refuse it by answering 0). onValueChanged gets every change of the text, onEndEdit the text
// when an edit ends. The text component shows the text (asterisks for passwords and pins); the
// placeholder shows while the text is empty.
#include <functional>
#include <string>

#include "engine/base/UnityEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public IPointerClickHandler,
                   public ISubmitHandler {
public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    using OnChangeEvent = UnityEvent<std::string>;
    using SubmitEvent = UnityEvent<std::string>;
    // (text so far, index of the new character, the character) -> the character to add, or 0.
    using OnValidateInput = std::function<char32_t(const std::string&, int, char32_t)>;

    InputField() = default;

    OnChangeEvent onValueChanged;
    SubmitEvent onEndEdit;
    OnValidateInput onValidateInput;

    const std::string& text() const { return mText; }
    // The text passes the line type, the validation and the limit; onValueChanged when it changes.
    void SetText(const std::string& value) { SetText(value, true); }
    void SetTextWithoutNotify(const std::string& value) { SetText(value, false); }
    int characterLimit() const { return mCharacterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return mContentType; }
    // Also sets the line type, input type and validation that go with it (Custom leaves them).
    void SetContentType(ContentType type);
    LineType lineType() const { return mLineType; }
    void SetLineType(LineType type);
    InputType inputType() const { return mInputType; }
    void SetInputType(InputType type);
    CharacterValidation characterValidation() const { return mValidation; }
    void SetCharacterValidation(CharacterValidation validation);
    bool readOnly() const { return mReadOnly; }
    void SetReadOnly(bool value) { mReadOnly = value; }
    char32_t asteriskChar() const { return mAsterisk; }
    void SetAsteriskChar(char32_t c);
    Text* textComponent() const { return mTextComponent.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return mPlaceholder.get(); }
    void SetPlaceholder(Graphic* graphic);
    bool multiLine() const { return mLineType != LineType::SingleLine; }
    // Characters of the text.
    int caretPosition() const;

    bool isFocused() const { return mFocused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The character that goes in at `pos` (0: none).
    virtual char32_t Validate(const std::u32string& text, int pos, char32_t ch) const;

private:
    friend struct BuiltinComponents;
    void SetText(const std::string& value, bool sendCallback);
    bool Append(std::u32string& text, char32_t ch) const;
    void UpdateLabel();
    void EndEdit(bool cancelled);

    std::string mText;
    int mCharacterLimit = 0;
    ContentType mContentType = ContentType::Standard;
    LineType mLineType = LineType::SingleLine;
    InputType mInputType = InputType::Standard;
    CharacterValidation mValidation = CharacterValidation::None;
    bool mReadOnly = false;
    char32_t mAsterisk = U'*';
    Ref<Text> mTextComponent;
    Ref<Graphic> mPlaceholder;
    bool mFocused = false;
    std::string mOriginalText;
};

}  // namespace engine
