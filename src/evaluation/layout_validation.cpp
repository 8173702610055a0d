/*
 * Checks a plate layout and builds its test records as a chain of steps. group_wells checks each
 * non-empty well and groups the wells by trimmed name, in first-seen order. add_group turns each
 * group into a sample test or into standard wells. layout_problem then requires two wells per
 * standard level and at least one test. Each step returns a message, empty when there is no
 * problem, and the first non-empty one stops the check and becomes the layout's message.
 */
#include "evaluation/layout_validation.h"

#include "plate/well_identifier.h"

#include <QHash>

namespace {

struct Group {
    QString name;
    QVector<int> wells;
};

// Relies on S1 to S4 being consecutive in WellType.
bool is_standard_type(WellType type)
{
    return type >= WellType::S1 && type <= WellType::S4;
}

QString identifier(int index, int columns)
{
    return well_identifier(index / columns, index % columns);
}

// The scan's per-well rules; an empty text means the well may join its group.
QString well_problem(const Well &well, int index, int columns)
{
    // A standard must be named exactly S1, S2 or Standard, untrimmed and with the same case. A
    // sample may not use these names in any case after trimming, so ' s1 ' is refused for a
    // sample, and ' S1' is refused for a standard.
    static const QStringList standard_names = {QStringLiteral("S1"), QStringLiteral("S2"),
                                               QStringLiteral("Standard")};
    const QString trimmed = well.name.trimmed();
    if (well.type < WellType::Empty || well.type > WellType::S4)
        return QStringLiteral("Please select a valid well type for well ") +
               identifier(index, columns) + QStringLiteral(".");
    if (is_standard_type(well.type) && !standard_names.contains(well.name))
        return QStringLiteral("Standard name '") + well.name +
               QStringLiteral("' is invalid. Please set it to 'Standard', 'S1' or 'S2'.");
    if (!is_standard_type(well.type) && standard_names.contains(trimmed, Qt::CaseInsensitive))
        return QStringLiteral("Test name '") + well.name +
               QStringLiteral("' is invalid. This is reserved for standards. Please select a "
                              "different name.");
    if (trimmed.isEmpty())
        return QStringLiteral("Please set the name for well ") + identifier(index, columns) +
               QStringLiteral(".");
    return QString();
}

// Groups the non-empty wells by trimmed name, in the order their first well is met.
QString group_wells(const QVector<Well> &wells, int columns, QVector<Group> &groups)
{
    QHash<QString, int> positions;
    for (int index = 0; index < wells.size(); ++index) {
        const Well &well = wells.at(index);
        if (well.type == WellType::Empty)
            continue;
        const QString problem = well_problem(well, index, columns);
        if (!problem.isEmpty())
            return problem;
        const QString name = well.name.trimmed();
        // positions maps each name to its index in groups, so groups keep the order in which each
        // name first appears.
        if (!positions.contains(name)) {
            positions.insert(name, groups.size());
            groups.append({name, {}});
        }
        groups[positions.value(name)].wells.append(index);
    }
    return QString();
}

QString size_problem(const Group &group)
{
    // A sample test needs exactly four wells: 3 wells give the "only 3 wells" message, and 5 give
    // the hint about two tests sharing a name.
    const int n = group.wells.size();
    if (n < 4)
        return QStringLiteral("Test '") + group.name + QStringLiteral("' consists of only ") +
               QString::number(n) +
               QStringLiteral(" wells. Please make sure that all wells of this test have the "
                              "same name.");
    if (n > 4)
        return QStringLiteral("Test '") + group.name + QStringLiteral("' consists of ") +
               QString::number(n) +
               QStringLiteral(" wells. Please make sure that each test consists of four wells. "
                              "Maybe there are two tests with the same name?");
    return QString();
}

// Puts a sample well into its slot of the record; the slot may be taken only once.
QString assign_sample_well(TestRecord &record, WellType type, int index, const QString &name)
{
    // Any type other than NC, TB_A and TB_B goes to the PC slot; a slot holding zero or more
    // counts as taken.
    int *slot = nullptr;
    QString role;
    switch (type) {
    case WellType::NC:
        slot = &record.nc;
        role = QStringLiteral("NC");
        break;
    case WellType::TB_A:
        slot = &record.tb_a;
        role = QStringLiteral("TB_A");
        break;
    case WellType::TB_B:
        slot = &record.tb_b;
        role = QStringLiteral("TB_B");
        break;
    default:
        slot = &record.pc;
        role = QStringLiteral("PC");
        break;
    }
    if (*slot >= 0)
        return role + QStringLiteral(" specified several times for test '") + name +
               QStringLiteral("'. Please check the plate layout.");
    *slot = index;
    return QString();
}

QString add_group(const Group &group, const QVector<Well> &wells, PlateLayout &layout)
{
    // A group counts as a standard when its first well is one; the size rule is skipped for
    // standards, whose counts are checked per level later.
    const bool standard = is_standard_type(wells.at(group.wells.first()).type);
    if (!standard) {
        const QString problem = size_problem(group);
        if (!problem.isEmpty())
            return problem;
    }
    TestRecord record;
    record.name = group.name;
    for (int index : group.wells) {
        const Well &well = wells.at(index);
        // Grouping used trimmed names, so this catches a well whose untrimmed name differs, such
        // as 'T1 ' beside 'T1'.
        if (well.name != group.name)
            return QStringLiteral("Well name '") + well.name +
                   QStringLiteral("' does not match test name '") + group.name +
                   QStringLiteral("'. Please check the plate layout.");
        if (is_standard_type(well.type)) {
            // Standard wells are filed by level, S1 at 0 up to S4 at 3, and never enter the test
            // record.
            layout.standard_wells[int(well.type) - int(WellType::S1)].append(index);
            continue;
        }
        const QString problem = assign_sample_well(record, well.type, index, group.name);
        if (!problem.isEmpty())
            return problem;
    }
    // Only sample groups add a test record.
    if (!standard)
        layout.tests.append(record);
    return QString();
}

QString layout_problem(const QVector<Well> &wells, int rows, int columns, PlateLayout &layout)
{
    // Index i stands for row i / columns, so the count must fill the grid exactly.
    if (wells.size() != rows * columns)
        return QStringLiteral("Number of wells does not match rows * columns.");
    QVector<Group> groups;
    QString problem = group_wells(wells, columns, groups);
    for (int i = 0; problem.isEmpty() && i < groups.size(); ++i)
        problem = add_group(groups.at(i), wells, layout);
    if (!problem.isEmpty())
        return problem;
    // Each of the four levels must end up with exactly two wells in total, e.g. two S3 wells
    // across all standard groups.
    for (const QVector<int> &level : layout.standard_wells) {
        if (level.size() != 2)
            return QStringLiteral("Please make sure to specify exactly two standards each "
                                  "consisting of S1, S2, S3 and S4 type wells.");
    }
    if (layout.tests.isEmpty())
        return QStringLiteral("Please add at least one sample to the plate layout.");
    return QString();
}

} // namespace

PlateLayout check_plate_layout(const QVector<Well> &wells, int rows, int columns)
{
    PlateLayout layout;
    layout.message = layout_problem(wells, rows, columns, layout);
    layout.ok = layout.message.isEmpty();
    return layout;
}
