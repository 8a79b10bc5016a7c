#pragma once
// A fresh program state and data module with the first-run settings and default colours for
// each dialog test, and a scripted colour dialog.
#include "data/data1_fixture.h"
#include "data/default_settings.h"
#include "data/settings_store.h"
#include "drawing/colour_records.h"
#include "platform/colour_dialog.h"
#include "test_support.h"

#include <QTest>
#include <functional>
#include <memory>
#include <optional>

class ColourDialogFixture : public Data1Fixture {
protected:
    void SetUp() override
    {
        Data1Fixture::SetUp();
        for (const DefaultSetting& s : DefaultSettings)
            WriteParam(s.key, s.htext, s.filled, s.color);
        LoadDefaultColors();
        previousHook_ = SetColorDialogHook([this](BgrColor start, const QList<BgrColor>& custom) {
            dialogStart = start;
            dialogCustom = custom;
            return dialogAnswer;
        });
    }
    void TearDown() override
    {
        SetColorDialogHook(previousHook_);
        Data1Fixture::TearDown();
    }

    // What the scripted colour dialog answers (nothing: cancelled) and what it was shown.
    std::optional<BgrColor> dialogAnswer;
    std::optional<BgrColor> dialogStart;
    QList<BgrColor> dialogCustom;

private:
    ColorDialogHook previousHook_;
};

// The fixture with one dialog window of the type, made and shown by showForm() and active, so
// that typed keys and focus changes reach it.
template <class Window>
class DialogFixture : public ColourDialogFixture {
protected:
    // Prepare runs on the new window before it is shown.
    void showForm(const std::function<void(Window&)>& prepare = {})
    {
        form = std::make_unique<Window>();
        if (prepare)
            prepare(*form);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), ProgressWaitMs));
    }
    void TearDown() override
    {
        form.reset();
        ColourDialogFixture::TearDown();
    }
    std::unique_ptr<Window> form;
};

struct ParamValue {
    QString htext;
    bool filled = false;
    int color = 0;
    bool operator==(const ParamValue&) const = default;
};

inline ParamValue ReadParamValue(const QString& key)
{
    ParamValue p;
    ReadParam(key, p.htext, p.filled, p.color);
    return p;
}
