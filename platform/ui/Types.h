#pragma once
// Small value types shared by the controls: colours, fonts, modal results, events.
#include <cstdint>
#include <functional>
#include <string>

using TColor = std::uint32_t;  // 0xRRGGBB

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindow = 0xFFFFFF;   // background of editable controls
constexpr TColor clBtnFace = 0xF0F0F0;  // background of buttons and disabled edits
constexpr TColor clWindowText = 0x000000;

struct TFont {
    std::string name = "MS Sans Serif";
    int size = 8;  // points
    TColor color = clWindowText;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const TFont&) const = default;
};

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// Message box flags (combine a button set and an icon) and answers (the modal results above).
constexpr int MB_OK = 0x0;
constexpr int MB_OKCANCEL = 0x1;
constexpr int MB_YESNOCANCEL = 0x3;
constexpr int MB_YESNO = 0x4;
constexpr int MB_ICONERROR = 0x10;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = mrOk;
constexpr int IDCANCEL = mrCancel;
constexpr int IDYES = mrYes;
constexpr int IDNO = mrNo;

class TObject {
  public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;

// The modifier keys held during a person's click or key press.
struct TShiftState {
    bool shift = false;
    bool ctrl = false;
};

enum class TAlignment { LeftJustify, RightJustify, Center };
enum class TScrollStyle { None, Horizontal, Vertical, Both };

struct TRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
