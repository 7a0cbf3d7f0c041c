// ITriggerHandler2D: the interface through which a component hears trigger contacts of its object.
//
// Physics2D calls these on every enabled component of a collider's object that implements the
// interface, once when a contact with another collider starts and once when it ends, passing the
// other collider. The calls come from the trigger step (Physics2D::Step), never from inside a
// setter, so a handler may enable, disable, move or destroy colliders freely.
#pragma once

namespace engine {

class Collider2D;

class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
