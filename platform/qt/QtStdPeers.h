/*
 * Pairs each control with the Qt widget that displays it, through subclasses of QtControlPeer. A
 * peer holds a reference to its control, which must outlive it, and a typed pointer to its widget.
 * ApplyOwn carries state from control to widget, and BackgroundRole names the kind of background
 * the widget stands on. Peers with costly or delicate content also remember what they applied
 * last, so an unchanged part is not written again.
 */
#pragma once
// Peers of the standard controls: label, button, edits, memo, check box, radio button, combo
// box, list box and group box.
#include <string>
#include <vector>

#include "platform/qt/QtControlPeer.h"
#include "platform/ui/StdCtrls.h"

// Only pointers to these classes are held here, so the Qt widget headers are needed in the source
// file alone.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qtui {

class QtLabelPeer : public QtControlPeer {
  public:
    QtLabelPeer(QtBackend& backend, TLabel& label, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Window; }

  private:
    TLabel& label_;
    // The widget of Widget() under its own type, set once in the constructor.
    QLabel* view_;
};

// Has no BackgroundRole of its own, unlike the other peers here, so the base class's answer holds.
class QtButtonPeer : public QtControlPeer {
  public:
    QtButtonPeer(QtBackend& backend, TButton& button, QWidget* parent);

  protected:
    void ApplyOwn() override;

  private:
    TButton& button_;
    QPushButton* view_;
};

// TEdit and TMaskEdit.
class QtEditPeer : public QtControlPeer {
  public:
    QtEditPeer(QtBackend& backend, TEdit& edit, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    TEdit& edit_;
    QLineEdit* view_;
    // Kept in the model's mask syntax, not Qt's, because it is compared with EditMask().
    std::string appliedMask_;
};

class QtMemoPeer : public QtControlPeer {
  public:
    QtMemoPeer(QtBackend& backend, TMemo& memo, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    void ApplyLines();

    TMemo& memo_;
    QPlainTextEdit* view_;
    // Must match what the view was last given, or ApplyLines would append to the wrong text.
    std::vector<std::string> appliedLines_;
};

class QtCheckBoxPeer : public QtControlPeer {
  public:
    QtCheckBoxPeer(QtBackend& backend, TCheckBox& check, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Window; }

  private:
    TCheckBox& check_;
    QCheckBox* view_;
};

class QtRadioButtonPeer : public QtControlPeer {
  public:
    QtRadioButtonPeer(QtBackend& backend, TRadioButton& radio, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Window; }

  private:
    TRadioButton& radio_;
    QRadioButton* view_;
};

class QtComboBoxPeer : public QtControlPeer {
  public:
    QtComboBoxPeer(QtBackend& backend, TComboBox& combo, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    TComboBox& combo_;
    QComboBox* view_;
    // Lets a change of selection alone leave the entries untouched.
    std::vector<std::string> appliedItems_;
};

class QtListBoxPeer : public QtControlPeer {
  public:
    QtListBoxPeer(QtBackend& backend, TListBox& list, QWidget* parent);

  protected:
    void ApplyOwn() override;
    // Receives the events of both the view and its viewport.
    bool eventFilter(QObject* watched, QEvent* event) override;
    Background BackgroundRole() const override { return Background::Base; }

  private:
    TListBox& list_;
    QListWidget* view_;
    // Covers the row texts only; the selection is written on each ApplyOwn.
    std::vector<std::string> appliedItems_;
};

class QtGroupBoxPeer : public QtControlPeer {
  public:
    QtGroupBoxPeer(QtBackend& backend, TGroupBox& box, QWidget* parent);

  protected:
    void ApplyOwn() override;
    Background BackgroundRole() const override { return Background::Window; }

  private:
    TGroupBox& box_;
    QGroupBox* view_;
};

}  // namespace qtui
