// The "Items" class: one cloud save record per player, readable and writable by its owner alone.
//
// Two locks, so that no account can read, overwrite or plant a record for another one:
//  - class-level permissions let only requests with a valid session reach the class at all;
//  - a trigger makes the session's user the record's owner on every save, whatever the request
//    said: "userId" is the user's id and the access list names that user only. A record written
//    by account B therefore never matches a query of account A, and A's record, readable and
//    writable by A alone, cannot be changed by B.

const everySignedInUser = { requiresAuthentication: true };

const schema = {
  className: 'Items',
  fields: {
    userId: { type: 'String' },
    items: { type: 'String' },
    gold: { type: 'String' },
    gamelevel: { type: 'String' },
    exp: { type: 'String' },
    ads: { type: 'String' },
  },
  classLevelPermissions: {
    find: everySignedInUser,
    count: everySignedInUser,
    get: everySignedInUser,
    create: everySignedInUser,
    update: everySignedInUser,
    delete: everySignedInUser,
    addField: {},
    protectedFields: {},
  },
};

function installTriggers(Parse) {
  Parse.Cloud.beforeSave('Items', request => {
    if (request.master) return;
    const user = request.user;
    if (!user) throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'A session is required.');
    const acl = new Parse.ACL();
    acl.setReadAccess(user.id, true);
    acl.setWriteAccess(user.id, true);
    request.object.set('userId', user.id);
    request.object.setACL(acl);
  });
}

module.exports = { schema, installTriggers };
