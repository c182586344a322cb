#pragma once
// A graphic that shows a text, laid out by the engine's text generator (TextGenerator.h) in its
// rectangle: font size, line spacing, alignment, rich-text markup, and wrapping or overflow in
// each direction. The generator works in pixels (the canvas's scale factor times units);
// the mesh holds one quad per character the generator produced (markup, spaces and line feeds
// included, its closing quad left out), in units. As a layout element it gives its preferred
// width (the widest line, unwrapped) and preferred height (the lines wrapped at its width).
#include <memory>
#include <string>

#include "engine/rendering/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
public:
    Text();

    // "Arial", one per engine run: the font of a new text.
    static std::shared_ptr<Font> defaultFont();

    const std::string& text() const { return mText; }
    virtual void SetText(const std::string& value);
    // Whether code has set the text since the object was made (a template's or a copy's text is
    // not a write): a text some view's code fills.
    bool written() const { return mWritten; }
    const std::shared_ptr<Font>& font() const { return mFont; }
    void SetFont(std::shared_ptr<Font> font);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return mFontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return mRichText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor alignment);
    bool alignByGeometry() const { return mAlignByGeometry; }
    void SetAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return mVerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit: the text takes the largest size from its maximum down to its minimum at which it
    // fits its rectangle (the generator's fontSizeUsedForBestFit); its preferred sizes keep fontSize.
    bool resizeTextForBestFit() const { return mResizeTextForBestFit; }
    void SetResizeTextForBestFit(bool value);
    int resizeTextMinSize() const { return mResizeTextMinSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return mResizeTextMaxSize; }
    void SetResizeTextMaxSize(int size);

    // Pixels per unit: the canvas's scale factor (1 without a canvas).
    float pixelsPerUnit() const;
    // The settings the text is laid out with, for a rectangle of this size (in units).
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    // The generator of the last mesh build, and the one the layout sizes use.
    TextGenerator& cachedTextGenerator() const { return mGenerator; }
    TextGenerator& cachedTextGeneratorForLayout() const { return mLayoutGenerator; }
    // Alignment as a point of the rectangle (0, 0.5 or 1 on each axis, y upwards).
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);

    std::shared_ptr<Texture> mainTexture() const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    // Set while a mesh build of a derived text must not be disturbed by a font atlas rebuild
    // (headless atlases never rebuild; kept for the code that sets it).
    bool mDisableFontTextureRebuiltCallback = false;

private:
    friend struct BuiltinComponents;
    void Changed(bool layout);

    std::string mText;
    bool mWritten = false;
    std::shared_ptr<Font> mFont;
    int mFontSize = 14;
    FontStyle mFontStyle = FontStyle::Normal;
    float mLineSpacing = 1;
    bool mRichText = true;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    bool mAlignByGeometry = false;
    HorizontalWrapMode mHorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode mVerticalOverflow = VerticalWrapMode::Truncate;
    bool mResizeTextForBestFit = false;
    int mResizeTextMinSize = 10;
    int mResizeTextMaxSize = 40;
    mutable TextGenerator mGenerator;
    mutable TextGenerator mLayoutGenerator;
};

}  // namespace engine
