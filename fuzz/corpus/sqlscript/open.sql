select 'open from x;
