object ZfdForm1: TZfdForm
  Caption = 'فهرست رخدادها (تصفيه)'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
