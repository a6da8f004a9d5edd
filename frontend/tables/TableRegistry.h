#pragma once
// The tables of one family, for identifiers and template look-up.
#include <vector>

namespace torven::tables {

class TGridTable;

class TableRegistry {
public:
    // Appends the table and returns its new identifier.
    int Register(TGridTable& table);
    // An identifier the table took from another returns to that table, so a
    // second set of tables read and dropped leaves the first one's templates
    // where its nested tables look for them.
    void Unregister(const TGridTable& table);
    // Gives table the identifier; a table that held it takes the table's old one.
    void Claim(TGridTable& table, int identifier);
    // The first registered table with the identifier, or nullptr.
    TGridTable* Find(int identifier) const;

private:
    struct Taken {
        const TGridTable* taker;
        TGridTable* from;
        int identifier;
        int given;  // what from got in exchange
    };

    std::vector<TGridTable*> tables_;
    std::vector<Taken> taken_;
    int next_ = 0;
};

// Plain grid tables and curve tables number their tables apart.
TableRegistry& GridTableRegistry();
TableRegistry& ChartTableRegistry();

}  // namespace torven::tables
