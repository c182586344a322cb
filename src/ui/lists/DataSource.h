/*
 * Keeps its own copy of the rows beside a plain pointer to the table view it reports to. Show
 * installs the delegate that answers the row count and resets the table. After that, each edit by
 * index changes the list first and then tells the view, so a count asked for during the update is
 * already the new one. AddElement is the exception and needs a Reset to be seen.
 */
#pragma once
// The rows of a table view: a list of elements that tells its table view which rows changed.
// An index outside the list is logged and ignored.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "engine/scene/RectTransform.h"
#include "ui/widgets/UITableView.h"

namespace client {

template <class T>
class DataSource {
public:
    DataSource() = default;
    DataSource(const std::vector<T>& data, UITableView* tableView) {
        // Without a view the data is dropped too: the list stays empty and Show does nothing.
        if (!tableView) {
            Log::LogError("tableView is null");
            return;
        }
        _dataList = data;
        _tableView = tableView;
    }

    void Show() {
        if (!_tableView) return;
        // The delegate captures this, so the object must neither move nor die while the view can
        // still ask for the count.
        _tableView->SetNumOfCellDelegate(UITableView::NumOfCellDelegate([this] { return NumOfElement(); }));
        _tableView->ResetTableView();
    }
    T GetElementAtIndex(int32_t idx) const {
        // T needs a default constructor for this answer.
        if (!Valid(idx, "GetElementAtIndex")) return T{};
        return _dataList[static_cast<size_t>(idx)];
    }
    void SetElementAtIndex(int32_t idx, T data) {
        if (!Valid(idx, "SetElementAtIndex")) return;
        _dataList[static_cast<size_t>(idx)] = std::move(data);
        if (_tableView) _tableView->UpdateCellIdx(idx);
    }
    void RemoveElementAtIndex(int32_t idx) {
        if (!Valid(idx, "RemoveElementAtIndex")) return;
        _dataList.erase(_dataList.begin() + idx);
        if (_tableView) _tableView->RemoveAt(idx);
    }
    // idx may be the size of the list (an append).
    void InsertElementAtIndex(int32_t idx, T data) {
        // With 3 rows, 3 is accepted as the end and 4 is refused.
        if (idx < 0 || idx > NumOfElement()) {
            Log::LogError("DataSource.InsertElementAtIndex: index " + std::to_string(idx) + " outside the list");
            return;
        }
        _dataList.insert(_dataList.begin() + idx, std::move(data));
        if (_tableView) _tableView->Insert(idx);
    }
    // Several rows can be added without an update for each.
    void AddElement(T data) { _dataList.push_back(std::move(data)); }
    int32_t NumOfElement() const { return static_cast<int32_t>(_dataList.size()); }
    // Resets the view only; the rows stay.
    void Reset() {
        if (_tableView) _tableView->ResetTableView();
    }

private:
    bool Valid(int32_t idx, const char* op) const {
        if (idx >= 0 && idx < NumOfElement()) return true;
        Log::LogError(std::string("DataSource.") + op + ": index " + std::to_string(idx) + " outside the list");
        return false;
    }

    std::vector<T> _dataList;
    UITableView* _tableView = nullptr;
};

}  // namespace client
