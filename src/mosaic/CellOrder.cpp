#include "mosaic/CellOrder.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace mosaic {

namespace {

// Positions of the cells already known to have a greater sum, counted below a position.
class PositionCounter {
public:
    explicit PositionCounter(size_t n) : tree_(n + 1, 0) {}
    void insert(size_t p)
    {
        for (size_t i = p + 1; i < tree_.size(); i += i & (~i + 1))
            ++tree_[i];
        ++count_;
    }
    // Members below p.
    size_t countBelow(size_t p) const
    {
        size_t c = 0;
        for (size_t i = p; i > 0; i -= i & (~i + 1))
            c += tree_[i];
        return c;
    }
    size_t size() const { return count_; }

private:
    std::vector<uint32_t> tree_;
    size_t count_ = 0;
};

// A sequence of cell indices that can be rotated and appended to in logarithmic time
// (an implicit treap).
class RotatingQueue {
public:
    void clear() { nodes_.clear(); root_ = -1; }
    size_t size() const { return sizeOf(root_); }
    void pushBack(size_t value)
    {
        nodes_.push_back(Node{-1, -1, 1, nextPriority(), value});
        root_ = merge(root_, int32_t(nodes_.size() - 1));
    }
    // Moves the first count entries behind the others.
    void rotate(size_t count)
    {
        if (count == 0 || count >= size())
            return;
        int32_t front, back;
        split(root_, count, front, back);
        root_ = merge(back, front);
    }
    void appendTo(std::vector<size_t>& out) const
    {
        // In-order walk without recursion: the tree's depth is logarithmic only in expectation.
        std::vector<int32_t> stack;
        int32_t t = root_;
        while (t >= 0 || !stack.empty()) {
            while (t >= 0) {
                stack.push_back(t);
                t = nodes_[size_t(t)].left;
            }
            t = stack.back();
            stack.pop_back();
            out.push_back(nodes_[size_t(t)].value);
            t = nodes_[size_t(t)].right;
        }
    }

private:
    struct Node {
        int32_t left, right;
        uint32_t size, priority;
        size_t value;
    };
    uint32_t sizeOf(int32_t t) const { return t < 0 ? 0 : nodes_[size_t(t)].size; }
    void update(int32_t t) { nodes_[size_t(t)].size = 1 + sizeOf(nodes_[size_t(t)].left) + sizeOf(nodes_[size_t(t)].right); }
    uint32_t nextPriority()
    {
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        return seed_;
    }
    int32_t merge(int32_t a, int32_t b)
    {
        if (a < 0)
            return b;
        if (b < 0)
            return a;
        if (nodes_[size_t(a)].priority > nodes_[size_t(b)].priority) {
            nodes_[size_t(a)].right = merge(nodes_[size_t(a)].right, b);
            update(a);
            return a;
        }
        nodes_[size_t(b)].left = merge(a, nodes_[size_t(b)].left);
        update(b);
        return b;
    }
    void split(int32_t t, size_t count, int32_t& left, int32_t& right)
    {
        if (t < 0) {
            left = right = -1;
            return;
        }
        const size_t leftSize = sizeOf(nodes_[size_t(t)].left);
        if (count <= leftSize) {
            split(nodes_[size_t(t)].left, count, left, nodes_[size_t(t)].left);
            right = t;
        } else {
            split(nodes_[size_t(t)].right, count - leftSize - 1, nodes_[size_t(t)].right, right);
            left = t;
        }
        update(t);
    }

    std::vector<Node> nodes_;
    int32_t root_ = -1;
    uint32_t seed_ = 2463534242u;
};

} // namespace

// The exchange procedure moves the cells of one sum v as follows. Let V be their
// positions and H the positions above min(V) of the cells with a greater sum, both
// ascending. Each entry of H, in turn, takes the cell of sum v that then stands lowest.
// Walking the merged sequence sort(V ∪ H) with a queue gives the result: an entry of V
// appends its cell, an entry of H moves the queue's first cell to its end; the queue
// then holds the cells of sum v in their final order. Runs of H entries between two
// entries of V are one rotation, so the cost is logarithmic per cell.
std::vector<size_t> OrderByVarianceSum(const std::vector<double>& sums)
{
    const size_t n = sums.size();
    std::vector<size_t> byValue(n);
    std::iota(byValue.begin(), byValue.end(), size_t(0));
    std::stable_sort(byValue.begin(), byValue.end(),
                     [&](size_t a, size_t b) { return sums[a] > sums[b]; });

    std::vector<size_t> order;
    order.reserve(n);
    PositionCounter greater(n);
    RotatingQueue queue;

    for (size_t a = 0; a < n;) {
        size_t b = a + 1;
        while (b < n && sums[byValue[b]] == sums[byValue[a]])
            ++b;
        const size_t k = b - a;
        const size_t* v = &byValue[a];   // positions of this sum, ascending
        if (k == 1 || greater.size() == 0) {
            order.insert(order.end(), v, v + k);
        } else {
            queue.clear();
            size_t passed = greater.countBelow(v[0] + 1);   // greater cells not above min(V)
            for (size_t j = 0; j < k; ++j) {
                const size_t below = greater.countBelow(v[j]);
                if (j > 0)
                    queue.rotate((below - passed) % j);
                passed = below;
                queue.pushBack(v[j]);
            }
            queue.rotate((greater.size() - passed) % k);
            queue.appendTo(order);
        }
        for (size_t i = a; i < b; ++i)
            greater.insert(byValue[i]);
        a = b;
    }
    return order;
}

void ReverseOddRows(std::vector<int>& cols, int colCount, int rowCount)
{
    if (colCount <= 0)
        return;
    for (int r = 1; r < rowCount; r += 2) {
        const size_t begin = size_t(r) * size_t(colCount);
        const size_t end = begin + size_t(colCount);
        if (end > cols.size())
            break;
        std::reverse(cols.begin() + std::ptrdiff_t(begin), cols.begin() + std::ptrdiff_t(end));
    }
}

std::vector<size_t> RasterOrderFromTop(const std::vector<int>& cols, const std::vector<int>& rows,
                                       int colsPerRow, int rowsTotal)
{
    const size_t n = std::min(cols.size(), rows.size());
    std::vector<int64_t> key(n);
    for (size_t i = 0; i < n; ++i)
        key[i] = int64_t(colsPerRow) * (int64_t(rowsTotal) - rows[i] - 1) + cols[i];
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key[a] < key[b]; });
    return order;
}

} // namespace mosaic
