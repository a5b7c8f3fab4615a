#pragma once
// The cross-section drawing data screen: per station the existing-ground and planned-section
// block names and the standard widths and slopes the planned block is drawn at, in a
// seven-column grid edited by a text box laid over the clicked cell. Grid cell (r, c), c >= 1,
// shows yokosakuzudata(r, c); the station column, not edited, shows the profile's station, empty
// for a station not yet typed. Its toolbar leads to the planned-block correction, the drawing of all
// sections, the sheet 横断ｼｰﾄ (columns K-P) and back.
#include "platform/forms/forms.h"
#include "vantor/model/document_notice.h"

class 横断図作図データー設定画面 : public forms::Form {
public:
    forms::Toolbar Toolbar1{*this};
    forms::FlexGrid グリッド{*this};
    forms::TextBox Text1{*this};

    横断図作図データー設定画面();

    void Toolbar1_ButtonClick(forms::ToolbarButton& button);
    void グリッド_Click();
    void Text1_LostFocus();
    // The grid shows the stations and yokosakuzudata as they are now; an open editor ends. The
    // screen shows another document, or other station rows, so too.
    void FillGrid();

private:
    void Form_Load() override;
    void CloseBox_Click() override;
    void 戻る();
    void LayOut();
    void FillTexts();
    void 転送();

    forms::CellEditor editor_{グリッド, Text1};
    float editRow_ = 0, editColumn_ = 0;
    縦断bus::document_notice::Listener notice_{{.show = [this] { FillGrid(); }, .showRows = [this] { FillGrid(); }}};
};
