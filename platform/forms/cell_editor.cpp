/*
 * Binds a TextBox to a FlexGrid's current cell: the constructor replaces the box's and grid's
 * handlers, Open lays the filled box over the cell, and SetCell and Refilled keep the box in step
 * when the program writes or refills cells. The handlers capture this and the editor holds
 * references, so grid and box must outlive it.
 */
#include "platform/forms/cell_editor.h"

namespace forms {

CellEditor::CellEditor(FlexGrid& grid, TextBox& box) : grid_(grid), box_(box) {
    box_.OnChange = [this] { grid_.SetText(box_.Text()); };
    box_.OnLostFocus = [this] {
        if (OnStore) OnStore();
    };
    grid_.OnScroll = [this] { box_.SetVisible(false); };
}

void CellEditor::Open(bool takeFocus) {
    if (!box_.Visible()) box_.SetVisible(true);
    box_.SetText(grid_.Text());
    // What the user types replaces the cell's text, a placeholder such as "幅未入力" too.
    box_.SelectAll();
    // CellLeft and CellTop count from the grid's edge, so the grid's Left and Top are added to
    // place the box in the shared container.
    box_.Move(grid_.Left() + grid_.CellLeft() + dx_, grid_.Top() + grid_.CellTop() + dy_, grid_.CellWidth(),
              grid_.CellHeight());
    box_.ZOrder(0);
    if (takeFocus) box_.SetFocus();
}

void CellEditor::SetCell(int row, int col, const std::string& text) {
    grid_.SetTextMatrix(row, col, text);
    if (grid_.Row() == row && grid_.Col() == col) box_.SetText(text);
}

void CellEditor::Refilled(int row, int col) {
    if (!box_.Visible()) return;
    const bool onGrid =
        row >= grid_.FixedRows() && row < grid_.Rows() && col >= grid_.FixedCols() && col < grid_.Cols();
    if (box_.HasFocus() && onGrid) {
        grid_.SetRow(row);
        grid_.SetCol(col);
        Open(true);
        return;
    }
    box_.SetVisible(false);
}

} // namespace forms
