// Defaults and mapping of the user-defined screws of a connection record.

#include "connections/connection.h"

#include <cstring>

int Init_User_Screw_Defaults(int type, EC5_User_Screw *screw)
{
    if (!screw)
        return 0;
    screw->valid = 1;
    if (type != 43 && type != 44)
        return 0;
    const bool assy = type == 43;
    std::memset(screw->name, 0, sizeof screw->name);
    std::memcpy(screw->name, assy ? "Assy" : "Spax", 4);
    std::memset(screw->name + 4, ' ', 22);
    screw->option = 1;
    screw->head = assy ? 6 : 1;
    screw->thread = 2;
    screw->tip = 0;
    screw->steel_kind = 0;
    screw->washer = 0;
    screw->variant = assy ? 1 : 3;
    screw->d = 8.0;
    screw->dk = 10.0;
    screw->d1 = 5.0;
    screw->l = 100.0;
    screw->lg_head = 20.0;
    screw->lg = 20.0;
    screw->dw = 28.0;
    screw->angle = 90.0;
    return 1;
}

namespace {

void Apply(EC5_Connection *c, const EC5_User_Screw &s)
{
    c->steel_kind = s.steel_kind;
    c->dw = s.washer ? s.dw : -1.0;
    c->d = s.d;
    c->d1 = s.d1;
    c->dk = s.dk;
    c->l = s.l;
    c->angle = s.angle;
    c->lg = s.lg;
}

}  // namespace

void Apply_User_Assy_Screw(EC5_Connection *connection)
{
    if (connection && connection->type == 43)
        Apply(connection, connection->assy);
}

void Apply_User_Spax_Screw(EC5_Connection *connection)
{
    if (connection && connection->type == 44)
        Apply(connection, connection->spax);
}

int User_Formula_Switch(const double *user)
{
    if (!user)
        return 0;
    int on;
    std::memcpy(&on, &user[4], sizeof on);
    return on;
}

void Set_User_Formula_Switch(double *user, int on)
{
    if (!user)
        return;
    user[4] = 0.0;
    std::memcpy(&user[4], &on, sizeof on);
}
