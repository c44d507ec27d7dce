/*
 * Registers the circuit puzzle's components for both grades. The namespace prefix in each name
 * matters, because DoubleTap, SwitchandTerminal and Type exist in both Class6 and Class7; a clock
 * is registered for Class7 alone.
 */
#include "science/physics/circuit_building/register_circuit_building.h"

#include "science/physics/circuit_building/circuit_parts.h"

void registerCircuitBuildingComponents(engine::Registry& r) {
    r.add<Class6::holder1>("Class6.holder1");
    r.add<Class6::selectbox1>("Class6.selectbox1");
    r.add<Class6::DoubleTap>("Class6.DoubleTap");
    r.add<Class6::SwitchandTerminal>("Class6.SwitchandTerminal");
    r.add<Class6::Type>("Class6.Type");
    r.add<Class7::holder_ES>("Class7.holder_ES");
    r.add<Class7::selectbox_ES>("Class7.selectbox_ES");
    r.add<Class7::DoubleTap>("Class7.DoubleTap");
    r.add<Class7::SwitchandTerminal>("Class7.SwitchandTerminal");
    r.add<Class7::Type>("Class7.Type");
    r.add<Class7::clock>("Class7.clock");
}
