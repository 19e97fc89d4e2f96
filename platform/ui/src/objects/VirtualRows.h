#pragma once

#include "layout/Axis.h"
#include "ui/List.h"

#include <map>

namespace ui {

/// Keeps a virtual list's children down to the rows in view. A line is one row, or one row of a grid; in a looping list
/// lines and slots are numbered on past both ends. Lines that were never seen count as long as the first that was.
class VirtualRows {
public:
    explicit VirtualRows(List& list) : list_(list) {}

    void setLoops(bool loops) { loops_ = loops; }
    int getCount() const { return wantedCount_; }
    /// Takes effect at the next `update`, which renders every row again.
    void setCount(int count);
    /// Makes, renders and places the rows in view. Returns the length of all lines, padding included.
    float update();

    /// -1 for an object that is not a present row.
    int itemOf(const Object* row) const;
    Object* rowOf(int item) const;
    /// The scroll position that starts with the item; in a looping list, the nearest one.
    float positionOf(int item) const;
    float nearestLineStart(float position) const;

private:
    struct Row {
        engine::RefPtr<Object> object;
        std::string url;
        int item = -1;
    };

    Axis axis() const;
    float gap() const;
    int lineCount() const { return static_cast<int>(lengths_.size()); }
    void countLines();
    void sumLengths();
    float startOf(int line) const;
    int lineAt(float position) const;
    void showLine(int line, bool renderAll);
    Object* showSlot(int slot, int item, bool renderAll);
    void keepOnly(int firstLine, int lastLine);
    void recycle(const Row& row);

    List& list_;
    bool loops_ = false;
    bool renderPending_ = false;
    int wantedCount_ = 0;
    int count_ = 0;
    int columns_ = 1;
    float estimate_ = 0;
    float summedGap_ = 0;
    /// 0 for a line that has not been seen.
    std::vector<float> lengths_;
    /// Where each line starts, and after them where the first would start again.
    std::vector<float> starts_{0};
    std::map<int, Row> rows_;
    std::multimap<std::string, engine::RefPtr<Object>> spare_;
};

} // namespace ui
