/*
 * Compares two move tables and renders the differences as JSON. DiffTables walks the moves and
 * then the contest effects, adding one FieldChange per differing value; DiffJson folds
 * neighbouring changes of one move or effect into a single entry. That folding relies on the order
 * in which DiffTables lists them.
 */
#include "document/TableDiff.h"

#include "text/Windows1252.h"

namespace brastel {

namespace {

using Json = nlohmann::ordered_json;

TableValue Text(const std::string& text) {
  return Windows1252ToUtf8(text);
}

Json ValueJson(const TableValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return std::get<std::string>(value);
}

}  // namespace

std::vector<FieldChange> DiffTables(const TableSide& a, const TableSide& b, bool offsets) {
  const bool contests = a.contests && b.contests;
  std::vector<FieldChange> changes;
  for (int i = 0; i < kMoveCount; ++i) {
    const MoveClass& before = a.moves[static_cast<std::size_t>(i)];
    const MoveClass& after = b.moves[static_cast<std::size_t>(i)];
    // Spares equal moves the walk through the columns. A move that gets past may still add
    // nothing, when only skipped columns differ.
    if (before == after) continue;
    // The dump's keys of a move, in its order, after its number.
    for (int c = static_cast<int>(MoveColumn::Name); c <= static_cast<int>(MoveColumn::ContestType);
         ++c) {
      const ColumnInfo& field = Column(static_cast<MoveColumn>(c));
      if (field.contest && !contests) continue;
      if (field.kind == CellKind::Shown) continue;
      if (!offsets && static_cast<MoveColumn>(c) == MoveColumn::DescOffset) continue;
      // Compared as export would show them, with texts already in UTF-8.
      TableValue old = StoredValue(before, static_cast<MoveColumn>(c));
      TableValue now = StoredValue(after, static_cast<MoveColumn>(c));
      if (old == now) continue;
      // The name comes from the first table, so a renamed move is listed under its old name.
      changes.push_back({false, i, Windows1252ToUtf8(before.name), std::string(field.key),
                         std::move(old), std::move(now)});
    }
  }
  if (!contests) return changes;
  for (int e = 0; e < kContestEffectCount; ++e) {
    const ContestClass& before = a.effects[static_cast<std::size_t>(e)];
    const ContestClass& after = b.effects[static_cast<std::size_t>(e)];
    if (before.description != after.description) {
      changes.push_back(
          {true, e, "", "description", Text(before.description), Text(after.description)});
    }
    if (before.appeal != after.appeal) {
      // The braces widen the value to the variant's number type.
      changes.push_back(
          {true, e, "", "appeal", std::int64_t{before.appeal}, std::int64_t{after.appeal}});
    }
    if (before.jam != after.jam) {
      changes.push_back({true, e, "", "jam", std::int64_t{before.jam}, std::int64_t{after.jam}});
    }
  }
  return changes;
}

Json DiffJson(const std::vector<FieldChange>& changes) {
  Json moves = Json::array();
  Json effects = Json::array();
  for (const FieldChange& change : changes) {
    Json& list = change.contestEffect ? effects : moves;
    // Only the last entry is looked at. Changes of power and pp for index 32 arrive one after the
    // other and share an entry; if another move came between them, index 32 would get a second
    // one.
    if (list.empty() || list.back()["index"] != change.index) {
      Json entry;
      if (!change.contestEffect) entry["move"] = MoveNumber(change.index);
      entry["index"] = change.index;
      if (!change.contestEffect) entry["name"] = change.name;
      entry["changes"] = Json::object();
      list.push_back(std::move(entry));
    }
    // The list has an entry by now, so back() is valid. A field given twice for one entry would
    // keep the later values.
    list.back()["changes"][change.field] =
        Json{{"old", ValueJson(change.before)}, {"new", ValueJson(change.after)}};
  }
  // Both keys are written even when their lists are empty, so a reader of the output finds them
  // without a check.
  return Json{{"moves", std::move(moves)}, {"contestEffects", std::move(effects)}};
}

}  // namespace brastel
